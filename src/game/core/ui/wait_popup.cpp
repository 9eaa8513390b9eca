// The busy indicator: covers the menu while an answer is awaited.
#include "engine/scene/world.h"
#include "game/core/ui/ui_element.h"

namespace game {
namespace {

constexpr float degreesPerFrame = -3;

class WaitPopUp final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_WAIT;

  /// A scene may do without one.
  WaitPopUp() : UIElement(World::Current().Root().Find("Canvas/WaitPopUp")) {}

  void Update() override {
    if (!IsActive()) return;
    const ObjectRef spinner = Part("Image_Rotate");
    spinner->SetLocalRotation(spinner->LocalRotation() * engine::Euler({0, 0, degreesPerFrame}));
  }
};

const RegisterScreen<WaitPopUp> registration;

}  // namespace
}  // namespace game
