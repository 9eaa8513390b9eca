// The start-up page: fills its bar, logs in with the stored id, and goes on to the main menu.
#include "engine/ui/image.h"
#include "game/core/game_timer.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"
#include "game/core/ui/loading_tip.h"
#include "game/core/ui/ui_element.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

constexpr int framesToCount = 50;
constexpr float everyFrame = 0.001f;
constexpr float firstFill = 0.1f;
constexpr float tipSeconds = 2;
constexpr float retrySeconds = 5;
constexpr char noConnection[] = "No Internet connection";

// A repeating timer counts up to 50 ticks, which move the bar's target, and the last one starts
// the login. That ends in the main menu or in another try after 5 seconds, for as long as an id is
// stored and the login fails.
class StartLoadingPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_START_LOADING;

  StartLoadingPage() : UIElement("StartLoadingPage") {}

  void Init() override {
    // The flag is set when the count is complete, so once it is set this page starts no further
    // count or login.
    if (MM::StateManager().Load()) return;
    MM::TimerManager().AddTimer(*this, &StartLoadingPage::TimerUpdate, everyFrame, {.loop = true});
  }

  void Show() override {
    UIElement::Show();
    bar->SetFillAmount(firstFill);
    ShowTip(RandomLoadingTip());
    tipTimer.Start(tipSeconds);
  }

  void Update() override {
    if (tipTimer.CheckTimeEvent(Time::Delta())) ShowTip(RandomLoadingTip());
    // Starts at 0.1 and gains 0.02 a tick: 25 ticks give 0.6, 45 give a full bar.
    const float target = firstFill + static_cast<float>(loadProgress) / framesToCount;
    // Covers a share of the remaining way equal to the delta: from 0.1 towards 0.6, a frame of
    // 0.02 seconds adds 0.01. The limit of 1 keeps a long frame from overshooting the target.
    bar->SetFillAmount(std::lerp(bar->FillAmount(), target, std::min(Time::Delta(), 1.0f)));
  }

 private:
  void ShowTip(std::string tip) { SetText("Text_Loading", std::move(tip)); }

  void TimerUpdate() {
    // While the page is hidden the test ends before the increment, so those ticks do not count.
    if (!IsActive() || ++loadProgress < framesToCount) return;
    // The timer loops and the count stays at its limit, so without this the next tick would log in
    // again.
    MM::TimerManager().StopTimer(*this, &StartLoadingPage::TimerUpdate);
    MM::StateManager().SetLoad(true);
    LogIn();
  }

  void LogIn() {
    const auto enterMenu = [] { MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU); };
    const std::string& customId = MM::DataManager().GetString(StorageDataField::CUSTOM_ID);
    // A first run has no id to log in with and goes straight to the menu.
    if (customId.empty()) return enterMenu();
    // The answer comes later, and the failure handler uses this page, so it must not run once the
    // page is gone.
    MM::BackendManager().LoginWithCustomID(customId, WhileAlive(*this, enterMenu),
                                           WhileAlive(*this, [this](const std::string&) { OnLoginFailed(); }));
  }

  void OnLoginFailed() {
    // An id that the server does not know has been set aside: this is a first run now.
    if (MM::DataManager().GetString(StorageDataField::CUSTOM_ID).empty()) return LogIn();
    MM::DebugManager().LogError(noConnection);
    // Stops the change of tips, which would otherwise replace the message while the retries go on.
    tipTimer.SetOnOffTimer(false);
    ShowTip(noConnection);
    // Runs once, without the loop option; each further failure sets the next try.
    MM::TimerManager().AddTimer(*this, &StartLoadingPage::LogIn, retrySeconds);
  }

  Handle<ui::Image> bar = Part<ui::Image>("Image/Image_Progress");
  GameTimer tipTimer;
  int loadProgress = 0;
};

const RegisterScreen<StartLoadingPage> registration;

}  // namespace
}  // namespace game
