// The service behind ISharingManager.
#pragma once

#include <memory>

#include "game/services/i_sharing_manager.h"

namespace game {

class ShareNotice;

class SharingManager final : public ISharingManager {
 public:
  SharingManager();
  ~SharingManager() override;

  void ShareImageWithText() override;

 private:
  void CaptureScreenshot();

  /// Lasts until the end of the frame in which the player asked.
  Subscriptions awaitedFrameEnd;
  /// The one opened last.
  std::unique_ptr<ShareNotice> notice;
};

}  // namespace game
