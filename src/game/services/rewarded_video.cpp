/*
 * Takes one advert at a time from Empty through Loading and Loaded to Shown, and back to Empty.
 * Load only asks; the next Update fetches the overlay's template and reports the outcome. Once
 * Show has opened the overlay, each Update counts unscaled time until the reward is due or the
 * player has closed it, which pays nothing.
 */
#include "game/services/rewarded_video.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/ui/overlay.h"

namespace game {
namespace {

constexpr char advertFile[] = "ui/social/advert";
constexpr float advertSeconds = 5;
constexpr double advertCrowns = 5;

}  // namespace

class AdvertOverlay final : public Overlay {
 public:
  AdvertOverlay() : Overlay(advertFile) { OnButton("Button_Close", &AdvertOverlay::Close); }

  void ShowTimeLeft(float seconds) const {
    // Rounded up: 4.2 seconds left read as 5, and 0 appears only when the time is up.
    SetText("Panel_Timer/Text_Seconds", std::to_string(static_cast<int>(std::ceil(seconds))));
    Part<ui::Image>("Panel_Timer/Image_Left")->SetFillAmount(seconds / advertSeconds);
  }
};

RewardedVideo::RewardedVideo() = default;
RewardedVideo::~RewardedVideo() = default;

void RewardedVideo::Load() {
  if (state == State::Empty) state = State::Loading;
}

void RewardedVideo::Update() {
  if (state == State::Loading) FinishLoading();
  if (state == State::Shown) Play();
}

void RewardedVideo::FinishLoading() {
  try {
    World::Current().Template(advertFile);
  } catch (const std::exception& error) {
    state = State::Empty;
    return onFailedToLoad(error.what());
  }
  state = State::Loaded;
  onLoaded();
}

void RewardedVideo::Show() {
  if (!IsLoaded()) return;
  state = State::Shown;
  elapsed = 0;
  onOpening();
  overlay = std::make_unique<AdvertOverlay>();
  overlay->ShowTimeLeft(advertSeconds);

  World& world = World::Current();
  // Raised before the overlay subscribes, so the advert's own pause is not reported as the player
  // leaving.
  world.onPause(true);
  world.onPause.Subscribe(*overlay, [this](bool paused) {
    if (paused) onLeavingApplication();
  });
  onStarted();
}

void RewardedVideo::Play() {
  if (!overlay->IsActive()) return Close();
  elapsed += Time::UnscaledDelta();
  if (!Time::Reached(elapsed, advertSeconds)) return overlay->ShowTimeLeft(advertSeconds - elapsed);
  onRewarded(advertCrowns);
  Close();
}

void RewardedVideo::Close() {
  overlay->Close();
  overlay.reset();
  // Empty before onClosed goes out, so a handler that calls Load at once is not ignored.
  state = State::Empty;
  onClosed();
  World::Current().onPause(false);
}

}  // namespace game
