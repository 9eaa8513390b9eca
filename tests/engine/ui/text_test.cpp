/*
 * Checks how text is parsed, laid out and drawn, and how input fields edit it. Most expectations
 * read the glyphs that were laid out instead of the string that was set, so that dropped tags,
 * replaced bytes, line breaks and ellipses show in the result. Keys are posted like pointer
 * events, with a frame for each, and reach a field once it has been clicked or tabbed to.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "engine/render/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_layout.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UiText : public UiTest {
 protected:
  /// What is drawn, with a bar between the lines.
  std::string Drawn(std::string_view path) const {
    std::u32string drawn;
    const auto& glyphs = canvas->Get<Text>(path)->Glyphs().glyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // A change in the pen's height marks a new line, so the space at a wrap stays in front of
      // the bar, as in "Honor |Guard of".
      if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) drawn += '|';
      drawn += glyphs[i].code;
    }
    return EncodeUtf8(drawn);
  }
};

TEST_F(UiText, MarkupStylesWhatItEnclosesButNeverAPlayersText) {
  Show(R"(<text name="Text" font-size="30"/>)");
  const Handle<Text> text = canvas->Get<Text>("Text");
  // Styles nest: `a` is red, `b` is green at 50, and `c` falls back to the enclosing red and 30
  // but is bold, which means another font. `d` stands outside the tags and has no colour of its
  // own.
  text->SetText("<color=red>a<size=50><color=#00FF00>b</color></size><b>c</b></color>d");
  const auto glyphs = text->Glyphs().glyphs;
  // Stops the test if the count is off, since the indexes below rely on four glyphs.
  ASSERT_EQ(Drawn("Text"), "abcd");
  EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0}));
  EXPECT_EQ(glyphs[1].size, 50);
  EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
  EXPECT_EQ(glyphs[2].size, 30);
  EXPECT_NE(glyphs[2].font, glyphs[3].font);
  EXPECT_FALSE(glyphs[3].color);

  // `Value` returns the markup as written; set as a literal, its tags are drawn as characters.
  text->SetLiteral(text->Value());
  EXPECT_EQ(Drawn("Text"), text->Value());
}

TEST_F(UiText, WhatIsNoMarkupOrNoUtf8IsShownSafely) {
  // A tag counts as markup if it is known, has a valid value and, when closing, has something to
  // close; otherwise it is drawn as written. E2 98 is the start of a three-byte character and
  // becomes one replacement mark. C0 BC is an overlong form of 3C, which is `<`, and must not be
  // decoded to it.
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 <b>", "1 < 2 "}, {"</b></color><color=nope><size=x><", "</b></color><color=nope><size=x><"},
      {"é★😀", "é★😀"},          {"a\xFFz\xE2\x98", "a�z�"},
      {"\xC0\xBC", "�"},
  };
  Show(R"(<text name="Text"/>)");
  for (const auto& [written, drawn] : cases) {
    canvas->Get<Text>("Text")->SetText(written);
    EXPECT_EQ(Drawn("Text"), drawn);
  }
}

TEST_F(UiText, IsKernedAndBorrowsMissingCharacters) {
  Show(R"(<text name="Text">AV★</text>)");
  const auto& glyphs = canvas->Get<Text>("Text")->Glyphs().glyphs;
  // The V must sit closer to the A than the A's own advance would put it.
  EXPECT_LT(glyphs[1].pen.x - glyphs[0].pen.x, glyphs[0].advance - 0.1f);
  EXPECT_TRUE(glyphs[2].font->Has(U'★'));
}

TEST_F(UiText, WrapsShrinksOrIsCutToFit) {
  // At a height of 75 the third line has no room, so the second ends in the ellipsis and loses its
  // trailing space. In the last case shrinking from 30 towards 22 is enough, and nothing is cut.
  const std::pair<std::string, std::string> cases[] = {
      {R"(size="150 200" wrap="true")", "Honor |Guard of |the Vale"},
      {R"(size="150 75" wrap="true" ellipsis="true")", "Honor |Guard of…"},
      {R"(size="125 40" ellipsis="true")", "Honor…"},
      {R"(size="290 40" min-size="22" ellipsis="true")", "Honor Guard of the Vale"},
  };
  for (const auto& [attributes, drawn] : cases) {
    Show(fmt::format(R"(<text name="Text" font-size="30" {}>Honor Guard of the Vale</text>)", attributes));
    EXPECT_EQ(Drawn("Text"), drawn) << attributes;
    EXPECT_THAT(FindTextFaults(), ElementsAre()) << attributes;
  }
}

TEST_F(UiText, FaultsAreFoundInWhatIsShown) {
  Show(R"(<text name="Tiny" font-size="18">Tiny</text>
          <text name="Long">Far too long for this</text>
          <text name="Outside" anchor="left" position="-50 0">Off</text>
          <rect name="Window" clip="true" size="20"><text name="Cut">Cut</text></rect>
          <text name="Hidden" font-size="5" active="false">Hidden</text>
          <scroll-list name="List" height="150"><repeat count="30"><text name="Row">Row</text></repeat></scroll-list>)");
  // The hidden text and the rows scrolled out of the list are no faults. The others are listed in
  // the order in which they stand in the XML.
  EXPECT_THAT(FindTextFaults(),
              ElementsAre(HasSubstr("Tiny"), HasSubstr("Long"), HasSubstr("Outside"), HasSubstr("Cut")));
}

TEST_F(UiText, AFieldEditsWholeCharactersWithinItsLimit) {
  Show(R"(<text-field name="Name" limit="6"/>)");
  const Handle<InputField> field = canvas->Get<InputField>("Name");
  // Typed before the field has the focus, this must not turn up in the first value below.
  Do(TextTyped{"unheard"});
  Click("Name");
  // The limit counts characters, not bytes. The line break is dropped, leaving four; after Left,
  // just `★x` of `★xyz` fits in front of `é`, which makes six. Delete then takes the `é` behind
  // the caret and Backspace the `x` before it, while Backspace at the start changes nothing.
  const std::pair<Keystroke, std::string> steps[] = {
      {TextTyped{"<b>é\n"}, "<b>é"}, {Key::Left, "<b>é"},      {TextTyped{"★xyz"}, "<b>★xé"},
      {Key::Delete, "<b>★x"},        {Key::Backspace, "<b>★"}, {Key::Home, "<b>★"},
      {Key::Backspace, "<b>★"},      {Key::SelectAll, "<b>★"}, {TextTyped{"new"}, "new"},
  };
  for (const auto& [keystroke, value] : steps) {
    Do(keystroke);
    EXPECT_EQ(field->Value(), value);
    EXPECT_EQ(Drawn("Name/Text"), value);
  }
  EXPECT_FALSE(canvas->Get("Name/Placeholder")->IsActive());
}

TEST_F(UiText, AFormIsFilledInWithTabAndEnter) {
  // `Covered` lies beneath the backdrop, so Tab from the last field has to wrap round to `Mail`
  // and pass it over.
  Show(R"(<text-field name="Covered" position="0 300"/><backdrop name="Fade"/>
          <column name="Form"><text-field name="Mail"/><text-field name="Password" password="true"/></column>)");
  std::string heard;
  for (const char* path : {"Form/Mail", "Form/Password"}) {
    InputField& field = *canvas->Get<InputField>(path);
    field.onEndEdit.Subscribe(world, [&](const std::string& value) { heard += "end:" + value + " "; });
    field.onSubmit.Subscribe(world, [&](const std::string& value) { heard += "submit:" + value + " "; });
  }
  Click("Form/Password");
  for (const Keystroke& keystroke : std::vector<Keystroke>{TextTyped{"pw"}, Key::Tab, TextTyped{"me"}, Key::Enter}) {
    Do(keystroke);
  }
  EXPECT_EQ(std::exchange(heard, {}), "end:pw end:me submit:me ");
  // The field draws a bullet for each character, while `onEndEdit` above was given the real text.
  EXPECT_EQ(Drawn("Form/Password/Text"), "••");

  Click("Form/Mail");
  // The field loses its input while it is being edited: the typing is ignored and no end of the
  // edit is reported.
  canvas->Get<InputField>("Form/Mail")->SetInteractable(false);
  Do(TextTyped{"locked"});
  EXPECT_EQ(ReadText(*canvas->Get("Form/Mail")), "me");
  EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace engine::ui
