/*
 * Edits one line of text that is stored as UTF-8 but handled by character. Typing, deleting and
 * SetValue all go through Replace, which keeps the limit, moves the caret and raises
 * onValueChanged. Changes of value, caret or focus end in Show, which hands the text to the linked
 * object and scrolls it to the caret. Focus is not stored here: the field has it while it is the
 * event system's selected object.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

const RegisterComponent<InputField> registration("input");

constexpr char32_t mask = U'•';
constexpr float caretWidth = 2.5f;
constexpr float caretReach = 0.58f;  // Of the font size, up and down.
constexpr float selectionAlpha = 0.25f;

// Covers line breaks and tabs too, so pasted text stays on one line.
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

// Goes depth first, parents before children, which makes the order of the tree the order of Tab.
// An inactive child hides all that is below it.
void CollectUsable(const Object& object, std::vector<InputField*>& fields) {
  if (InputField* field = object.Find<InputField>(); field && field->IsUsable()) fields.push_back(field);
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActive()) CollectUsable(*child, fields);
  }
}

}  // namespace

void InputField::Load(const Node& node) {
  Selectable::Load(node);
  node.Read("limit", _limit);
  node.Read("password", _password);
  _text = ObjectLink::Read(node, "text", Owner());
  _placeholder = ObjectLink::Read(node, "placeholder", Owner());
  // The methods below use the text object without a test, while the placeholder may be absent.
  if (!_text) node.Fail("an input needs the attribute text");
}

void InputField::Awake() { Show(); }

void InputField::SetValue(std::string_view value) { Replace(0, std::u32string::npos, DecodeUtf8(value)); }

// Replaces the characters from `from` up to but not including `to`; npos means the end, and `from`
// may not lie past it. What exceeds the limit is dropped, never the old tail: "abc" with limit 4
// and "xyz" put over the "b" becomes "axyc", with the caret at 3.
void InputField::Replace(std::size_t from, std::size_t to, std::u32string_view with) {
  std::u32string characters = DecodeUtf8(_value).erase(from, to - from);
  _caret = from;
  _allSelected = false;
  for (const char32_t character : with) {
    if (!IsControl(character) && std::ssize(characters) < _limit) characters.insert(_caret++, 1, character);
  }
  // A copy, because a listener may set the value again.
  const std::string value = EncodeUtf8(characters);
  // The new value is stored and shown before the listener runs, so a listener that reads the field
  // or sets it again finds it up to date.
  const bool changed = std::exchange(_value, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

bool InputField::IsFocused() const { return EventSystem::Current().Selected().Pointer() == &Owner(); }

void InputField::Focus() { EventSystem::Current().Select(Owner()); }

void InputField::OnFocusChanged(bool focused) {
  _caret = focused ? DecodeUtf8(_value).size() : 0;
  _allSelected = false;
  Show();
  // A field that was hidden or locked under the player's hands has nothing to report.
  if (!focused && IsUsable()) onEndEdit(std::string(_value));
}

void InputField::Press(const Keystroke& keystroke) {
  if (const auto* key = std::get_if<Key>(&keystroke)) return PressKey(*key);
  const std::u32string typed = DecodeUtf8(std::get<TextTyped>(keystroke).text);
  // Without a selection the range is empty, which makes this a plain insertion at the caret.
  Replace(_allSelected ? 0 : _caret, _allSelected ? std::u32string::npos : _caret, typed);
}

void InputField::PressKey(Key key) {
  const std::size_t length = DecodeUtf8(_value).size();
  // These two serve both as the caret's next places and as the ends of what is deleted. They stop
  // at the ends of the text, and with all selected they are its ends, so Left goes to the start
  // and Right to the end.
  const std::size_t before = _allSelected || _caret == 0 ? 0 : _caret - 1;
  const std::size_t after = _allSelected ? length : std::min(_caret + 1, length);
  switch (key) {
    case Key::Backspace: return Replace(before, _allSelected ? length : _caret, {});
    case Key::Delete: return Replace(_allSelected ? 0 : _caret, after, {});
    case Key::Tab: return FocusNext();
    case Key::Escape: return EventSystem::Current().Select({});
    // Giving up the focus first is what puts onEndEdit before onSubmit.
    case Key::Enter: EventSystem::Current().Select({}); return onSubmit(std::string(_value));
    case Key::Left: _caret = before; break;
    case Key::Right: _caret = after; break;
    case Key::Home: _caret = 0; break;
    case Key::End:
    case Key::SelectAll: _caret = length; break;
  }
  // Set only here, with the caret already at the end; painting the selection relies on that.
  _allSelected = key == Key::SelectAll;
  Show();
}

void InputField::FocusNext() {
  std::vector<InputField*> fields;
  CollectUsable(World::Current().Root(), fields);
  // Fields under a popup's backdrop are out of reach.
  std::erase_if(fields, [this](const InputField* field) {
    const ObjectRef hit = EventSystem::Current().HitAt(field->Area().Center());
    // The field itself stays in the list even when covered, as its place is needed to find the
    // next one. After the last comes the first.
    return field != this && (!hit || hit->FindAbove<InputField>() != field);
  });
  const auto own = std::ranges::find(fields, this);
  if (own != fields.end()) (own + 1 == fields.end() ? fields.front() : own[1])->Focus();
}

void InputField::OnPointer(PointerAction action, const PointerEvent& event) {
  Selectable::OnPointer(action, event);
  if (action != PointerAction::Down || !IsFocused()) return;
  const Handle<Text> text = _text->Get<Text>();
  const float x = _text->ToLocal({event.position, 0}).x - text->PaintedBox().min.x + _scroll;
  // The caret goes to the nearer side of a glyph: with three glyphs 10 wide and x at 17, the
  // middles 5 and 15 lie before it, so the caret is 2.
  _caret = std::ranges::count_if(text->Glyphs().glyphs,
                                 [&](const PlacedGlyph& glyph) { return glyph.pen.x + glyph.advance / 2 < x; });
  _allSelected = false;
  Show();
}

float InputField::CaretX(std::size_t index) const {
  const TextLayout& layout = _text->Get<Text>()->Glyphs();
  if (layout.glyphs.empty()) return layout.bounds.min.x;
  if (index < layout.glyphs.size()) return layout.glyphs[index].pen.x;
  // An index at or past the end gives the right edge of the last glyph.
  return layout.glyphs.back().pen.x + layout.glyphs.back().advance;
}

void InputField::Show() {
  const Handle<Text> text = _text->Get<Text>();
  text->SetLiteral(_password ? EncodeUtf8(std::u32string(DecodeUtf8(_value).size(), mask)) : _value);
  if (_placeholder) _placeholder->SetActive(_value.empty());
  _caretMovedAt = Time::UnscaledNow();
  if (IsFocused()) {
    const float width = text->PaintedBox().Size().x - caretWidth;
    const float caret = CaretX(_caret);
    // The size in bytes is never less than the number of characters, so CaretX answers the end of
    // the text.
    const float furthest = std::max(0.0f, CaretX(_value.size()) - width);
    // Scrolls just enough to show the caret, and never past the end of the text. With a width of
    // 100 and a text of 250, a caret at 180 scrolls to 80; moved back to 60, it scrolls to 60.
    _scroll = std::min({std::max(_scroll, caret - width), caret, furthest});
  } else {
    _scroll = 0;
  }
  text->SetScroll(_scroll);
}

void InputField::PaintOverChildren(Painter& painter) const {
  if (!IsFocused()) return;
  const Handle<Text> text = _text->Get<Text>();
  const Box room = text->PaintedBox();
  const auto paintSpan = [&](float from, float to, Color color) {
    const Vec2 start{room.min.x - _scroll, room.Center().y};
    const float reach = text->FontSize() * caretReach;
    const Box span = Box{start + Vec2{from, -reach}, start + Vec2{to, reach}}.Intersect(room);
    // The span is worked out in the text object's space, but the painting happens in the field's.
    painter.Fill(span.Transformed(glm::inverse(Owner().Matrix()) * _text->Matrix()), color);
  };
  const float caret = CaretX(_caret);
  if (_allSelected) paintSpan(CaretX(0), caret, text->GetColor().WithAlpha(selectionAlpha));
  // The time counts from the last change, so the caret stays lit while the player types.
  const bool lit = std::fmod(Time::UnscaledNow() - _caretMovedAt, 1) < 0.55;
  if (lit) paintSpan(caret, caret + caretWidth, text->GetColor());
}

}  // namespace engine::ui
