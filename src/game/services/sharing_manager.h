// The service behind ISharingManager.
#pragma once

#include <memory>
#include <string>

#include "game/services/i_sharing_manager.h"

namespace game {

class ShareNotice;
struct HelperSettings;

/// The invitation. It names only the stores that have a link.
std::string ShareText(const HelperSettings& settings);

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
