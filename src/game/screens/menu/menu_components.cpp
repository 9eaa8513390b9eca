// What brings the menu's scene to life.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/data/node.h"
#include "engine/scene/scene_builder.h"
#include "engine/ui/rect.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"

namespace game {
namespace {

/// Slides its rectangle diagonally across the parent, over and over: <blicker right-to-left="true" wait="2"/>.
/// `wait` is how many of its widths away it starts. `text` is the path of an object that unfolds while it passes.
class Blicker final : public Component {
 public:
  void Load(const Node& node) override {
    node.Read("right-to-left", rightToLeft);
    node.Read("wait", wait);
    text = ObjectLink::Read(node, "text", Owner());
  }

  void Awake() override {
    const Handle<ui::Rect> rect = Owner().Get<ui::Rect>();
    coordinate = rect->Size().x;
    rect->SetAnchoredPosition(Vec2{coordinate * wait});
  }

  void Update() override {
    const Handle<ui::Rect> rect = Owner().Get<ui::Rect>();
    const Vec2 position = Slid(rect->AnchoredPosition());
    rect->SetAnchoredPosition(position);
    if (text) Pulse(std::abs(position.x) <= coordinate / 3);
  }

 private:
  static constexpr float leftwardSpeed = 500;
  static constexpr float rightwardSpeed = 200;
  static constexpr float pulsePerFrame = 0.05f;

  /// Unfolds the text while the stripe passes the middle, and folds it away elsewhere.
  void Pulse(bool isInMiddle) {
    Vec3 scale = text->LocalScale();
    if (isInMiddle && scale.y >= 0 && scale.y < 1) {
      scale.y += pulsePerFrame;
      if (scale.y > 1) scale = {1, 1, 1};
    } else if (!isInMiddle && scale.y > 0 && scale.y <= 1) {
      scale.y -= pulsePerFrame;
      if (scale.y < 0) scale = {1, 0, 1};
    } else {
      return;
    }
    text->SetLocalScale(scale);
  }

  Vec2 Slid(Vec2 position) const {
    const float direction = rightToLeft ? -1 : 1;
    if (position.x * direction >= coordinate) return Vec2{-direction, 1} * coordinate * wait;
    return position + Vec2{direction, -1} * (rightToLeft ? leftwardSpeed : rightwardSpeed) * Time::Delta();
  }

  float coordinate = 0;
  bool rightToLeft = true;
  float wait = 2;
  ObjectLink text;
};

/// A hero's figure as scenery: <posed-hero hero="13" clip="Victory"/>. Without a clip it stands at rest.
class PosedHero final : public Component {
 public:
  void Load(const Node& node) override {
    hero = CharacterDataHolder::Get().FindHero(node.Get<int>("hero"));
    if (!hero) node.Fail("there is no such hero");
    node.Read("clip", clip);
  }

  void Start() override {
    const ObjectRef figure = hero->CharPrefab()->Clone(Owner());
    if (!clip.empty()) figure->FindBelow<Animator>()->SetBool(clip, true);
  }

 private:
  UnitPtr hero;
  std::string clip;
};

const RegisterComponent<Blicker> blickerRegistration("blicker");
const RegisterComponent<PosedHero> posedHeroRegistration("posed-hero");

}  // namespace
}  // namespace game
