// The popups around the player's account: the settings that link it, its recovery, and the reminder to link it.
#include "engine/ui/text.h"
#include "game/core/host.h"
#include "game/core/i_sound_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/utilites.h"
#include "game/screens/menu/menu_page.h"
#include "game/screens/social/mail_popup.h"
#include "game/services/i_achievement_manager.h"
#include "game/services/i_backend_manager.h"
#include "game/services/i_social_manager.h"

namespace game {
namespace {

using enum UIElementEnum;

/// A popup that has the player sign in to the social network and then sends the backend a request. Its buttons are
/// off meanwhile; closing it calls off what has not been sent.
class SocialLoginPopup : public UIElement {
 public:
  // A derived popup that overrides Init has to call this one, or no sign-in result reaches it.
  void Init() override { MM::SocialManager().EventLogIn.Subscribe(*this, &SocialLoginPopup::OnEventSocialLogin); }

  void Show() override {
    // Hiding in the middle of a sign-in leaves the buttons off, so each opening turns them on
    // again.
    SetInteractible(true);
    UIElement::Show();
  }

  void Hide() override {
    // Covers both stages of waiting: the timer that runs after a successful sign-in, and the flag
    // that marks a sign-in still under way. A request that has already gone to the backend is not
    // touched.
    MM::TimerManager().StopTimer(*this, &SocialLoginPopup::OnRequestDue);
    awaitsLogin = false;
    UIElement::Hide();
  }

 protected:
  using UIElement::UIElement;

  virtual void SetInteractible(bool state) = 0;
  virtual void SendRequest(IBackendManager::Failure onFail) = 0;

  void OnClickButtonSocial() {
    SetInteractible(false);
    // Set before LogIn, so that a result raised from inside that call is still accepted.
    awaitsLogin = true;
    MM::SocialManager().LogIn();
  }

 private:
  static constexpr float requestDelay = 0.5f;

  void OnEventSocialLogin(bool isSuccess) {
    // Both derived popups subscribe to the same event, so each must tell its own sign-in from
    // another's. The exchange reads and clears the flag in one step: one click accepts one result,
    // and a result that comes after Hide is dropped.
    if (!std::exchange(awaitsLogin, false)) return;
    if (!isSuccess) return SetInteractible(true);
    // The buttons stay off during this delay, and the request goes out only when the timer fires.
    // Hide can still stop it until then.
    MM::TimerManager().AddTimer(*this, &SocialLoginPopup::OnRequestDue, requestDelay);
  }

  void OnRequestDue() {
    // A failure only gives the buttons back for another try; its error text is not shown. Success
    // is left to the derived class.
    SendRequest(WhileAlive(*this, [this](const std::string&) { SetInteractible(true); }));
  }

  // True from the click until the first sign-in result or until the popup is hidden.
  bool awaitsLogin = false;
};

// Keeps no state of its own about links or sound. Both are read afresh from the managers whenever
// they are drawn, so the labels follow what the managers report.
class SettingsPopup final : public SocialLoginPopup {
 public:
  static constexpr UIElementEnum key = POPUP_SETTINGS;

  SettingsPopup() : SocialLoginPopup("SettingsPopup") {}

  void Init() override {
    SocialLoginPopup::Init();
    OnDismiss(buttonBack, &SettingsPopup::Close);
    OnButton(buttonSocial, &SettingsPopup::OnClickButtonSocial);
    OnButton(buttonEmail, [] {
      // The mail popup serves both linking and recovery, so its purpose is set before it opens.
      GetUIClass<MailPopup>()->SetLinkData();
      MM::UIManager().ShowPopup(POPUP_MAIL);
    });
    OnButton(buttonMusic, [this] {
      MM::SoundManager().VolumeMusic(IsOn(/*isMusic=*/true) ? 0 : 1);
      ShowSwitches();
    });
    OnButton(buttonSfx, [this] {
      MM::SoundManager().VolumeSounds(IsOn(/*isMusic=*/false) ? 0 : 1);
      ShowSwitches();
    });
  }

  void Show() override {
    ShowLink(buttonSocial, IsSocialLinked(), "Link your account to a SOCIAL NETWORK");
    ShowLink(buttonEmail, IsMailLinked(), "Link your account with email and password");
    SetText("Background/Text_Version", Host::Current().version);
    ShowSwitches();
    // Runs SetInteractible(true), which leaves the button of an account that is already linked
    // off.
    SocialLoginPopup::Show();
  }

 private:
  static constexpr std::string_view buttonBack = "Background/Button_Back";
  static constexpr std::string_view buttonSocial = "Background/Panel_LinkDevice/Button_Social";
  static constexpr std::string_view buttonEmail = "Background/Panel_LinkDevice/Button_Email";
  static constexpr std::string_view buttonMusic = "Background/Panel_Sounds/Button_Music";
  static constexpr std::string_view buttonSfx = "Background/Panel_Sounds/Button_Sfx";
  static constexpr Color onColor{17 / 255.0f, 232 / 255.0f, 17 / 255.0f};
  static constexpr Color offColor{253 / 255.0f, 31 / 255.0f, 3 / 255.0f};
  static constexpr Color linkedColor{0, 1, 0};
  static constexpr Color unlinkedColor{1, 1, 1};

  // Volume is used as a switch, and exactly 1 counts as on. A volume of 0.5 would show "Off", and
  // the next press would raise it to 1.
  static bool IsOn(bool isMusic) { return MM::SoundManager().GetVolume(isMusic) == 1; }

  static bool IsSocialLinked() {
    const net::PlayerInfo* account = MM::BackendManager().PlayerInfo();
    // There is no player info until the backend has some, and an absent record counts as not
    // linked. IsMailLinked follows the same rule.
    return account && account->socialLinked;
  }

  static bool IsMailLinked() {
    const net::PlayerInfo* account = MM::BackendManager().PlayerInfo();
    return account && !account->email.empty();
  }

  void ShowLink(std::string_view button, bool isLinked, std::string_view invitation) {
    const Handle<ui::Text> description = Part(button)->Get<ui::Text>("Text_Description");
    description->SetText(isLinked ? "Linked" : invitation);
    description->SetColor(isLinked ? linkedColor : unlinkedColor);
    // Asked for whenever the settings open on a linked account, not just at the moment of linking,
    // and twice when both links exist.
    if (isLinked) MM::AchievementManager().GetAchieve(AchieveName::ACCOUNT_SECURED);
  }

  void ShowSwitches() {
    for (const bool isMusic : {true, false}) {
      const Handle<ui::Text> label = Part(isMusic ? buttonMusic : buttonSfx)->Get<ui::Text>("Text_Label");
      label->SetText(IsOn(isMusic) ? "On" : "Off");
      label->SetColor(IsOn(isMusic) ? onColor : offColor);
    }
  }

  void SetInteractible(bool state) override {
    SetUsable(buttonBack, state);
    // A true state is not enough here: a linked account keeps its button off, so it can't be
    // linked a second time from this popup.
    SetUsable(buttonSocial, state && !IsSocialLinked());
    SetUsable(buttonEmail, state && !IsMailLinked());
  }

  void SendRequest(IBackendManager::Failure onFail) override {
    // Nothing turns the buttons on after a success, because the popup closes and its next Show
    // does that.
    const auto onLinked = [this] {
      Close();
      MM::UIManager().HidePopup(POPUP_MAIL);
      GetUIClass<MenuPage>()->UpdateUIData();
    };
    MM::BackendManager().LinkSocialAcc(WhileAlive(*this, onLinked), std::move(onFail));
  }
};

class RetrieveDataPopup final : public SocialLoginPopup {
 public:
  static constexpr UIElementEnum key = POPUP_RETRIEVE_DATA;

  RetrieveDataPopup() : SocialLoginPopup("RetrieveDataPopup") {}

  void Init() override {
    SocialLoginPopup::Init();
    OnButton(buttonSocial, &RetrieveDataPopup::OnClickButtonSocial);
    OnButton(buttonEmail, [] {
      GetUIClass<MailPopup>()->SetRetrieveData();
      MM::UIManager().ShowPopup(POPUP_MAIL);
    });
    OnButton(buttonClose, &RetrieveDataPopup::Close);
  }

 private:
  static constexpr std::string_view buttonSocial = "Panel_Retrieve/Panel_Buttons/Button_Social";
  static constexpr std::string_view buttonEmail = "Panel_Retrieve/Panel_Buttons/Button_Email";
  static constexpr std::string_view buttonClose = "Panel_Retrieve/Button_Close";

  void SetInteractible(bool state) override {
    // The close button goes off with the other two, so the player can't leave through it while a
    // sign-in or a request is under way.
    for (const std::string_view button : {buttonSocial, buttonEmail, buttonClose}) SetUsable(button, state);
  }

  void SendRequest(IBackendManager::Failure onFail) override {
    // The recovered id and name go straight to the menu page; nothing is stored here.
    const auto adopt = [](const std::string& customId, const std::string& displayName) {
      GetUIClass<MenuPage>()->AdoptAccount(customId, displayName);
    };
    MM::BackendManager().LoginWithSocialID(WhileAlive(*this, adopt), std::move(onFail));
  }
};

class SocialReminderPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = POPUP_SOCIAL_REMINDER;

  SocialReminderPopup() : UIElement("SocialReminderPopup") {}

  void Init() override {
    OnButton("Panel_Back/Panel/Buttom_Link", [this] {
      MM::UIManager().ShowPopup(POPUP_SETTINGS);
      Close();
    });
    OnButton("Panel_Back/Panel/Buttom_No", &SocialReminderPopup::Close);
    OnButton("Image_Fade", &SocialReminderPopup::Close);
  }

  void Show() override {
    // Checked at each opening, because the same popup can appear in more than one application
    // state. Outside the main menu the texts take the other font.
    const bool isMainMenu = MM::StateManager().AppState() == ApplicationState::STATE_MAIN_MENU;
    const auto font = isMainMenu ? Utilites::Fonts::GeorgiaOne : Utilites::Fonts::Acme;
    for (const char* text : {"Text_Name", "Text_NameComplete", "Buttom_Link/Text_NameBtn", "Buttom_No/Text_NameBtn"}) {
      Utilites::SetFont(*Part("Panel_Back/Panel")->Get<ui::Text>(text), font);
    }
    UIElement::Show();
  }
};

// The popup classes sit in an unnamed namespace, so no other source file can name them. These
// objects register them while the program's static data is being set up.
const RegisterScreen<SettingsPopup> settingsRegistration;
const RegisterScreen<RetrieveDataPopup> recoveryRegistration;
const RegisterScreen<SocialReminderPopup> reminderRegistration;

}  // namespace
}  // namespace game
