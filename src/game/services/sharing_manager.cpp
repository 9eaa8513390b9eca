/*
 * Shares in two steps. The request raises IsADOpened and waits for the world's late update; there
 * the frame is saved as a PNG and the invitation goes to the clipboard. A notice reports the two
 * results separately, since either can fail without the other. Dismissing the notice lowers the
 * flag again.
 */
#include "game/services/sharing_manager.h"

#include "engine/platform/clipboard.h"
#include "engine/render/image_file.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/helper_settings.h"
#include "game/core/host.h"
#include "game/core/mm.h"
#include "game/core/ui/overlay.h"
#include "game/services/i_ad_manager.h"

namespace game {
namespace {

constexpr char screenshotName[] = "screenshot.png";

/// Empty, or what went wrong.
std::string SaveScreenshot(const std::filesystem::path& file) try {
  // With the old picture gone first, a failed save cannot leave an earlier one to be taken for the
  // new. A file that does not exist is no error here.
  std::filesystem::remove(file);
  engine::SavePng(engine::TakeScreenshot(), file);
  return {};
} catch (const std::exception& error) {
  return error.what();
}

}  // namespace

std::string ShareText(const HelperSettings& settings) {
  std::string stores;
  if (!settings.iosStoreLink.empty()) stores = " on iOS " + settings.iosStoreLink;
  if (!settings.androidStoreLink.empty()) {
    // The first store named brings "on", the second "or": with both links the text runs "on iOS
    // ... or Android ...", with the second alone "on Android ...".
    stores += (stores.empty() ? " on Android " : " or Android ") + settings.androidStoreLink;
  }
  return "Check out my score on Varnholm! Get the game" + stores + " to see if you can beat me!";
}

/// Says what became of the picture and of the text.
class ShareNotice final : public Overlay {
 public:
  ShareNotice() : Overlay("ui/social/share_notice") {
    for (const char* path : {"Background/Button_Ok", "Image_Fade"}) OnButton(path, &ShareNotice::Dismiss);
  }

  void Report(const std::string& row, bool succeeded, const std::string& detail) const {
    Part("Background/" + row + "/Text_Done")->SetActive(succeeded);
    Part("Background/" + row + "/Text_Failed")->SetActive(!succeeded);
    Part<ui::Text>("Background/" + row + "/Text_Detail")->SetLiteral(detail);
  }

 private:
  void Dismiss() {
    MM::AdManager().IsADOpened = false;
    Close();
  }
};

SharingManager::SharingManager() = default;
SharingManager::~SharingManager() = default;

void SharingManager::ShareImageWithText() {
  if (notice && notice->IsActive()) return;
  // The player is likely to leave the window now, to paste the text somewhere.
  MM::AdManager().IsADOpened = true;
  // Dropping an earlier subscription means that two requests within one frame still give one
  // capture.
  awaitedFrameEnd.Reset();
  World::Current().onLateUpdate.Subscribe(awaitedFrameEnd, [this] { CaptureScreenshot(); });
}

void SharingManager::CaptureScreenshot() {
  // Makes the capture happen once; still subscribed, it would run again at every late update.
  awaitedFrameEnd.Reset();
  const std::filesystem::path file = Host::Current().home / screenshotName;
  const std::string error = SaveScreenshot(file);
  // Created after the screenshot, so that the notice is not in the picture.
  notice = std::make_unique<ShareNotice>();
  notice->Report("Panel_Picture", error.empty(), error.empty() ? file.string() : error);
  const std::string text = ShareText(HelperSettings::Get());
  notice->Report("Panel_Text", engine::SetClipboardText(text), text);
}

}  // namespace game
