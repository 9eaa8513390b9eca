/*
 * Shows a unit's health, mana, stars and short-lived numbers in a bar that follows it on the
 * screen. The bar's objects live in a View, which RepositionBar makes when the unit is first alive
 * and in view; until then the other methods do nothing. Update runs once a frame and moves the
 * numbers before it places the bar. Health and mana are not polled: SetSliders has to be called
 * when they change.
 */
#include "game/battle/character_bar.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/core/object_pool.h"
#include "game/match/tutorial.h"

namespace game {
namespace {

constexpr int keptTexts = 20;
constexpr float textSeconds = 1;
const Vec3 textLanes[] = {{0, 0, 0}, {-38, -14, 0}, {38, -14, 0}};
// Counted in frames, not in seconds: after 60 frames a number stands 60 units higher.
const Vec3 textRisePerFrame{0, 1, 0};
constexpr int firstPhaseWithHealthGlow = 12;

constexpr Color white{1, 1, 1};
constexpr Color red{1, 0.33f, 0.27f};
constexpr Color green{0.42f, 0.9f, 0.3f};

// Heroes whose skill is in the list, and units that are not heroes, get no mana slider.
bool UsesMana(const CharacterData& unit) {
  using enum Skill;
  constexpr Skill passives[] = {GUIDED_ARROW, KNOWLEDGE, PRESSURE_POINTS, SHARPSHOOTER, EVISCERATE, WARMING_UP};
  return unit.IsHero() && std::ranges::count(passives, unit.skillType) == 0;
}

}  // namespace

/// The bar's objects.
class CharacterBar::View {
 public:
  // The initialisers rely on the order of declaration: `bar` comes first, because the sliders are
  // looked up in it. The pool's function captures `this`, so a View must stay where it was made.
  View(const CharacterData& unit, const ObjectRef& layer)
      : bar(CharacterDataHolder::BarPrefab()->Clone(layer)),
        layerRect(layer->Get<ui::Rect>()),
        sliderHP(bar->Get<ui::Slider>("Slider_HP")),
        sliderMana(bar->Get<ui::Slider>("Slider_Mana")),
        _poolDmgText(keptTexts, [this] { return bar->Get("Text_Dmg")->Clone(bar); }) {
    bar->SetSiblingIndex(0);
    sliderMana->Owner().SetActive(UsesMana(unit));
    if (unit.isEnemy) return;
    for (const char* path : {"Slider_HP/Fill", "Slider_HP/Glow"}) {
      const auto image = bar->Get<ui::Image>(path);
      // Only the hue changes; fill and glow each keep their own alpha. Enemies keep the colours of
      // the prefab.
      image->SetColor(green.WithAlpha(image->GetColor().a));
    }
  }

  void ShowText(const std::string& value, Color color) {
    DmgText& shown = _activeDmgText.emplace_back(DmgText{_poolDmgText.Rent(), GameTimer()});
    const auto text = shown.textDmg->Get<ui::Text>();
    text->SetColor(color);
    text->SetLiteral(value);
    // Numbers that come together take turns in lanes, or they would print over each other.
    _lane = _activeDmgText.size() == 1 ? 0 : (_lane + 1) % std::size(textLanes);
    // The lanes start over in the middle when no other number is up. Numbers that follow while one
    // is still shown take lanes 1, 2, 0 and so on.
    shown.textDmg->SetLocalPosition(textLanes[_lane]);
    shown.textDmg->SetActive(true);
    shown.timer.Start(textSeconds);
  }

  void RaiseTexts() {
    if (Time::Scale() == 0) return;  // They would fly off the screen while the tutorial holds the fight.
    // Backwards, so that erasing does not skip a number.
    for (auto i = std::ssize(_activeDmgText) - 1; i >= 0; --i) {
      DmgText& shown = _activeDmgText[i];
      shown.textDmg->SetLocalPosition(shown.textDmg->LocalPosition() + textRisePerFrame);
      if (!shown.timer.CheckTimeEvent(Time::Delta())) continue;
      Retire(shown.textDmg);
      _activeDmgText.erase(_activeDmgText.begin() + i);
    }
  }

  void ClearTexts() {
    for (const DmgText& shown : _activeDmgText) Retire(shown.textDmg);
    _activeDmgText.clear();
  }

  void ShowStar(int star) {
    // Does nothing when the star is unchanged. As `_star` starts at 0, a first call with 0 leaves
    // the prefab's stars as they are.
    if (std::exchange(_star, star) == star) return;
    bar->Get("Stars/Two")->SetActive(star == 1);
    bar->Get("Stars/Three")->SetActive(star == 2);
  }

  const ObjectRef bar;
  const Handle<ui::Rect> layerRect;
  const Handle<ui::Slider> sliderHP;
  const Handle<ui::Slider> sliderMana;

 private:
  struct DmgText {
    ObjectRef textDmg;
    GameTimer timer;
  };

  void Retire(const ObjectRef& text) {
    text->SetActive(false);
    // A text that the pool does not take back is destroyed, or it would stay hidden under the bar
    // for good.
    if (!_poolDmgText.Return(text)) text->Destroy();
  }

  ObjectPool<ObjectRef> _poolDmgText;
  std::vector<DmgText> _activeDmgText;
  std::size_t _lane = 0;
  int _star = 0;
};

CharacterBar::CharacterBar(const CharacterData& characterData, const ObjectRef& character)
    : _charData(characterData), _top(character->Get("Scaler/Top")) {}

// Defined here because the View that `_view` owns is a complete type only in this file.
CharacterBar::~CharacterBar() = default;

ObjectRef CharacterBar::Bar() const { return _view ? _view->bar : ObjectRef(); }

void CharacterBar::RepositionBar() {
  const bool isShown = _charData.IsAlive() && _charData.Controller().IsInView();
  if (isShown && !_view) {
    _view = std::make_unique<View>(_charData, World::Current().Root().Get("Canvas/Bars"));
    // Earlier calls found no bar to fill, so a new one has to fetch the current values.
    SetSliders();
  }
  if (!_view) return;
  // A bar out of view is hidden and kept, not built anew.
  _view->bar->SetActive(isShown);
  if (!isShown) return;
  const Vec2 point = Camera::Main()->WorldToScreen(_top->Position());
  // From the middle, which stays put when the window changes its shape.
  const Vec2 place = point - _view->layerRect->Center();
  // Places count from the middle, so half the height is the upper edge: in a layer 1000 high, a
  // bar at 620 is held at 500.
  const float highest = _view->layerRect->Size().y / 2;
  _view->bar->SetLocalPosition({place.x, std::min(place.y, highest), 0});
}

void CharacterBar::Update() {
  if (_view) _view->RaiseTexts();
  RepositionBar();
}

// Call it before the new health is stored, since the number shown is the difference from the
// current health. Healing to the maximum glows but shows no number.
void CharacterBar::SetHealthUI(float newHP) {
  if (!_view) return;
  ShowHPGlow();
  if (newHP >= _charData.maxHealth || !(_charData.isEnemy || _charData.isCharacterInFight)) return;
  // The fraction is cut off: from 250 to 210.5 shows -39 in red, and a loss of 0.5 shows nothing.
  const int change = static_cast<int>(newHP - _charData.CurrentHealth());
  if (change != 0) ShowText(std::to_string(change), change < 0 ? red : green);
}

void CharacterBar::SetSliders() {
  if (!Bar()) return;
  _view->sliderHP->SetValue(_charData.CurrentHealth() / _charData.maxHealth);
  _view->sliderMana->SetValue(_charData.CurrentMana() / fullMana);
  _view->ShowStar(_charData.isCreep ? 0 : _charData.level);
}

void CharacterBar::SetMiss() { ShowText("Missed", white); }

void CharacterBar::SetBlock() { ShowText("Blocked", white); }

void CharacterBar::ShowText(const std::string& text, Color color) {
  // Numbers are dropped, not saved for later, while the bar is hidden or no battle runs.
  if (Bar() && Bar()->IsActive() && _charData.Controller().IsInRunningBattle()) _view->ShowText(text, color);
}

// The caller has to make sure that there is a view.
void CharacterBar::ShowHPGlow() {
  if (TutorialPhase() >= firstPhaseWithHealthGlow) _view->bar->Get<Animator>("Slider_HP/Glow")->Play("HpBar");
}

void CharacterBar::ShowManaGlow(bool value) {
  if (Bar() && TutorialPhase() >= 0) _view->bar->Get<Animator>("Slider_Mana/Glow")->Play(value ? "HpBarLoop" : "Stop");
}

// Takes the numbers away at once and leaves the bar.
void CharacterBar::Clear() {
  if (Bar()) _view->ClearTexts();
}

void CharacterBar::Destroy() {
  // Before the reset, after which Bar() is empty. A later RepositionBar builds a new bar if the
  // unit is still alive and in view.
  if (Bar()) Bar()->Destroy();
  _view.reset();
}

}  // namespace game
