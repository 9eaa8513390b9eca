// What a card shows. What it does when bought or played is in slot_moves.cpp.
#include "game/match/slot.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/i_skill.h"
#include "game/battle/synergy.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/info_popup.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/screens/match/tooltip_forms.h"

namespace game {
namespace {

constexpr Color white;
constexpr Color soldGrey{0.5f, 0.5f, 0.5f};
constexpr Color pairBlue{0.73f, 0.95f, 1};
constexpr Color upgradeOrange{1, 0.5f, 0};
constexpr float outerHighlightAlpha = 0.9f;

// An entry with a single colour uses it for the glow as well. Only the fourth gives the two
// separately.
struct CostColors {
  Color name;
  Color glow = name;
};
/// By cost - 1.
constexpr CostColors costColors[]{
    {white}, {{0, 1, 0}}, {{0, 0, 1}}, {{0.4f, 0, 0.651f}, {0.627f, 0.125f, 0.941f}}, {{1, 0.922f, 0.016f}},
};

// Cost 4 takes the entry at index 3. A cost outside the table, such as 0 or 6, falls back to the
// first entry and does not read past the end.
CostColors ColorsOf(int cost) { return costColors[cost >= 1 && cost <= std::ssize(costColors) ? cost - 1 : 0]; }

// Each kind of card has only some of the parts; these leave a missing one alone.

void Show(const ObjectRef& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Tint(const ObjectRef& part, Color color) {
  if (part) part->Get<ui::Graphic>()->SetColor(color);
}

void Write(const ObjectRef& part, const std::string& text) {
  if (part) part->Get<ui::Text>()->SetText(text);
}

void Draw(const ObjectRef& part, const SpriteName& sprite) {
  if (part) part->Get<ui::Image>()->SetSprite(ui::Sprite::Named(sprite));
}

// A hero with one class fills the first icon and hides the second. Synergies beyond the second are
// not shown.
template <class Synergies>
void ShowIconPair(const std::array<ObjectRef, 2>& icons, const Synergies& synergies) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    Show(icons[i], i < synergies.size());
    if (!icons[i] || i >= synergies.size()) continue;
    Draw(icons[i], synergies[i]->Sprite());
    Write(icons[i]->Find("Text_Name"), std::string(synergies[i]->Name()));
  }
}

// The index is that of the touched icon, so it is checked against what the current hero really
// has. In the tutorial the touch does nothing.
template <class Synergies>
void ExplainSynergy(const Synergies& synergies, std::size_t index) {
  if (MM::GameManager().IsTutorial() || index >= synergies.size()) return;
  ShowTooltip(TooltipOf(*synergies[index]));
}

}  // namespace

Slot::Shared& Slot::All() { return World::Current().System<Shared>(); }

// The picture is looked up through _slot, since `card` has been moved from by then. That works
// because _slot is declared before _picture.
Slot::Slot(ObjectRef card, Kind kind) : _slot(std::move(card)), _kind(kind), _picture(_slot->Get("Image_Character")) {
  const bool isHand = kind == Kind::Hand;
  // Without this row the icons stay null, and the helpers and WireTouches pass over them.
  if (const ObjectRef row =
          _slot->Find(isHand ? "SynergyBack_Panel/HorizontalLayoutGroup_Icons" : "HorizontalLayoutGroup_Icons")) {
    _classIcons = {row->Get("Image_ClassIcons"), row->Get("Image_ClassIcons (1)")};
    _raceIcons = {row->Get("Image_RaceIcons"), row->Get("Image_RaceIcons (1)")};
  }
  // Comes after the icons are found, because a part that is still null gets no handler.
  WireTouches();
  ShowHighlight(0);
  if (isHand) ShowHandParts(false);
}

// Runs once, at construction. Result cards react to nothing, and hand cards only to their picture
// and icons. Offers and catalogue cards also explain their ability and name.
void Slot::WireTouches() {
  using Events = ui::PointerEvents;
  // The event is passed as a pointer to member, so the same helper serves both clicks and presses.
  const auto on = [this](const ObjectRef& part, Events::Notice Events::*notice, std::function<void()> action) {
    if (!part) return;
    (*part->Require<Events>().*notice).Subscribe(*this, [this, action](const ui::PointerEvent&) {
      // Checked at the time of the touch, since the card's hero changes after the wiring. The
      // actions can therefore use _data without testing it.
      if (_data) action();
    });
  };
  if (_kind == Kind::Result) return;
  // A catalogue card calls Buy as well, which turns away every kind but an offer.
  on(_picture, &Events::onClick, [this] { _kind == Kind::Hand ? OpenPlayerInfo() : Buy(); });
  for (std::size_t i = 0; i < _classIcons.size(); ++i) {
    on(_classIcons[i], &Events::onDown, [this, i] { ExplainSynergy(_data->classes, i); });
    on(_raceIcons[i], &Events::onDown, [this, i] { ExplainSynergy(_data->races, i); });
  }
  if (_kind == Kind::Hand) return;
  on(_slot->Find("Image_AbilityIcon"), &Events::onDown, [this] { SetSkillData(); });
  on(_slot->Find("Text_Name"), &Events::onDown, [this] { SetStats(); });
}

// Also undoes what SetSell did, so a sold offer can be filled again: it is active, untinted and
// without its sold mark. No hero means an empty card.
void Slot::SetCard(UnitPtr hero) {
  if (!hero) return ClearCard();
  // Stored before anything is drawn, because SetStars reads it from here.
  _data = std::move(hero);
  _isActive = true;
  Draw(_picture, _data->CharacterImage());
  Tint(_picture, white);
  ShowIconPair(_classIcons, _data->classes);
  ShowIconPair(_raceIcons, _data->races);
  Draw(_slot->Find("Image_AbilityIcon"), CharacterDataHolder::SpriteOf(_data->skillType));
  SetStars();

  const CostColors colors = ColorsOf(_data->cost);
  Tint(_slot->Find("Image_Cost"), colors.glow);
  Tint(_slot->Find("Image_Light"), colors.glow);
  Tint(_slot->Find("Text_Name"), colors.name);
  Write(_slot->Find("Text_Name"), _data->characterName);
  Write(_slot->Find("Text_Price"), std::to_string(_data->cost));
  Show(_slot->Find("Image_Sold"), false);
  if (_kind == Kind::Hand) ShowHandParts(true);
}

// Only a hand card changes its look to an empty one. The others keep their last picture and texts,
// but no longer answer touches or a purchase.
void Slot::ClearCard() {
  _data.reset();
  _isActive = false;
  if (_kind == Kind::Hand) ShowHandParts(false);
  // Brings back full opacity, so that the next hero placed here does not appear faded.
  if (auto* group = _slot->Find<ui::Group>()) group->SetAlpha(1);
}

// The empty background and the hero's parts exclude each other, so exactly one of the two sets is
// switched on.
void Slot::ShowHandParts(bool filled) {
  Show(_slot->Find("Image_BackEmpty"), !filled);
  for (const char* part : {"Image_BackGold", "Image_Character", "Image_Cost", "Image_LevelBack", "SynergyBack_Panel"}) {
    Show(_slot->Find(part), filled);
  }
}

// The hero stays in _data, so the tooltips of a sold card still work. Buy is stopped by _isActive.
void Slot::SetSell() {
  _isActive = false;
  Tint(_picture, soldGrey);
  Show(_slot->Find("Image_Sold"), true);
}

void Slot::SetStars() {
  const ObjectRef row = _slot->Find("Image_LevelBack");
  if (!row || !_data) return;
  // Levels start at 0, so level 0 lights one star and level 2 lights three.
  for (int star = 0; star < row->ChildCount(); ++star) row->Child(star)->SetActive(star <= _data->level);
}

// One copy short of a combine lights the inner frame in blue; enough copies turn it orange and add
// the outer frame. If three were needed, 2 would give blue, 3 orange and 1 nothing.
void Slot::ShowHighlight(int count) {
  const ObjectRef inner = _slot->Find("Image_Highlight");
  const ObjectRef outer = _slot->Find("Image_Highlight_1");
  const bool isUpgrade = count >= copiesToCombine;
  Show(inner, count >= copiesToCombine - 1);
  Tint(inner, isUpgrade ? upgradeOrange : pairBlue);
  Show(outer, isUpgrade);
  Tint(outer, upgradeOrange.WithAlpha(outerHighlightAlpha));
}

int Slot::GetId() const { return _data ? _data->id : -1; }

// Only raises the shared event; what is opened is up to its subscribers.
void Slot::OpenPlayerInfo() { All().OnHitCharacterInfo(_data); }

void Slot::SetStats() {
  auto* tooltip = GetUIClass<InfoPopup>();
  if (!tooltip) return;
  // The popup gets its hero before it is shown, so it does not appear with older contents.
  tooltip->SetData(true, {{}, {}, {}, _data});
  MM::UIManager().ShowPopup(InfoPopup::key);
}

void Slot::SetSkillData() {
  // A hero may have no skill, and then the touch shows nothing.
  if (_data->skill) ShowTooltip(TooltipOf(*_data->skill));
}

}  // namespace game
