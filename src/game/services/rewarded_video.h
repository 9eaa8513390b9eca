// The game's own advert: a picture that covers everything for a few seconds, and rewards whoever sees it out.
// The game counts as paused meanwhile. The advert service keeps one for the whole run.
#pragma once

#include <memory>
#include <string>

#include "game/core/engine_types.h"

namespace game {

class AdvertOverlay;

class RewardedVideo final : public Trackable {
 public:
  RewardedVideo();
  ~RewardedVideo();

  /// The outcome comes with the next Update. Harmless while one is loading or shown.
  void Load();
  bool IsLoaded() const { return state == State::Loaded; }
  /// Uses up the loaded advert.
  void Show();
  void Update();

  Event<> onLoaded;
  Event<const std::string&> onFailedToLoad;
  Event<> onOpening;
  Event<> onStarted;
  /// With the amount of crowns. Comes before onClosed.
  Event<double> onRewarded;
  Event<> onClosed;
  /// The player has put the window away during the advert.
  Event<> onLeavingApplication;

 private:
  enum class State { Empty, Loading, Loaded, Shown };

  void FinishLoading();
  void Play();
  void Close();

  State state = State::Empty;
  std::unique_ptr<AdvertOverlay> overlay;
  float elapsed = 0;
};

}  // namespace game
