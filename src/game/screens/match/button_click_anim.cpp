/*
 * Runs the burst for as long as the component is enabled. A click enables it, Update advances the
 * burst until the front image has faded and then disables it, and OnDisable puts the look back.
 * The event system is switched off in between, so each way of ending the burst has to pass through
 * OnDisable.
 */
#include "game/screens/match/button_click_anim.h"

#include "engine/scene/scene_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace game {
namespace {

const RegisterComponent<ButtonClickAnim> registration("button-click-anim");

constexpr std::string_view frontImage = "FrontImage";
// Each a second.
constexpr float buttonGrowth = 2.5f;
constexpr float frontGrowth = 3;
constexpr float fadeSpeed = 7;

}  // namespace

void ButtonClickAnim::Load(const Node& node) { node.Read("enable-after-finish", enableAfterFinish); }

void ButtonClickAnim::Awake() {
  Owner().Get<ui::Image>(frontImage)->SetAlpha(0);
  Owner().Get<ui::Button>()->onClick.Subscribe(*this, [this] { SetEnabled(true); });
}

void ButtonClickAnim::OnEnable() {
  ui::EventSystem::Current().SetEnabled(false);
  Owner().Get<ui::Button>()->SetInteractable(false);
  Show(0);
}

void ButtonClickAnim::Update() {
  // The fade sets the length: 1 / 7 of a second, by which time the button has grown to about 1.36
  // times its size.
  if (elapsed * fadeSpeed >= 1) return SetEnabled(false);
  // Unscaled, or a press while time stands still would never give the input back.
  Show(elapsed + Time::UnscaledDelta());
}

void ButtonClickAnim::OnDisable() {
  ui::EventSystem::Current().SetEnabled(true);
  // With `enableAfterFinish` false, the button stays disabled after its burst.
  Owner().Get<ui::Button>()->SetInteractable(enableAfterFinish);
  Show(0);
  Owner().Get<ui::Image>(frontImage)->SetAlpha(0);
  SetEnabled(false);
}

void ButtonClickAnim::Show(float seconds) {
  elapsed = seconds;
  Owner().SetLocalScale(Vec3{1 + buttonGrowth * seconds});
  Owner().Get(frontImage)->SetLocalScale(Vec3{1 + frontGrowth * seconds});
  Owner().Get<ui::Image>(frontImage)->SetAlpha(std::max(1 - fadeSpeed * seconds, 0.0f));
}

}  // namespace game
