// The page between scenes: a tip and a bar, or the eight players of an online match.
#include <fmt/format.h>

#include <deque>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/core/ui/loading_tip.h"
#include "game/core/ui/ui_element.h"
#include "game/match/cosmetics.h"
#include "game/match/prefetch.h"
#include "game/online/i_online_manager.h"

namespace game {
namespace {

/// One seat: a name, and an avatar that is uncovered at a pace of its own.
class LoadedPlayer final : public Panel {
 public:
  using Panel::Panel;

  void SetData(const NetPlayer& record) {
    Part<ui::Text>("Text_Name")->SetLiteral(record.playerName);
    Part<ui::Image>("Image_PlayerAvatar")->SetSprite(ui::Sprite::Named(AvatarSprite(record.cusomIconID)));
    cover->SetFillAmount(1);
  }

  // One step for each update of the page, whatever the frame's length.
  void UpdateData() { cover->SetFillAmount(cover->FillAmount() - fillPerFrame); }

 private:
  Handle<ui::Image> cover = Part<ui::Image>("Image_PlayerAvatar/Image");
  // Drawn once for each seat, so an avatar takes between 21 and 42 updates to be uncovered, and
  // neighbours finish at different times.
  float fillPerFrame = Random::Range(0.024f, 0.048f);
};

// Show resets the bar, picks a tip and, for an online game, swaps the solo panel for the seats.
// Update then moves the bar and the covers by time and frames alone; neither measures how far the
// loading has come.
class LoadingPage final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::PAGE_LOADING;

  LoadingPage() : UIElement("LoadingPage") {}

  void Show() override {
    bar->SetFillAmount(0);
    SetText("Panel_Solo/Text_Loading", RandomLoadingTip());
    isFirst = true;
    PrefetchOwnBoard();
    if (MM::StateManager().AppState() == ApplicationState::STATE_ONLINE_GAME) ShowSeats();
    UIElement::Show();
  }

  void Update() override {
    // The first update after each Show moves nothing, so a long delta from that frame cannot make
    // the bar jump ahead.
    if (std::exchange(isFirst, false)) return;
    // The delta is in seconds, so the bar is full after about one second.
    bar->SetFillAmount(bar->FillAmount() + Time::Delta());
    for (LoadedPlayer& player : loadedPlayers) player.UpdateData();
  }

 private:
  void ShowSeats() {
    Part("Panel_Solo")->SetActive(false);
    Part("Panel_Online")->SetActive(true);
    // The seats are built anew, so a second Show does not add to those of the first.
    loadedPlayers.clear();
    const SeatRecords& records = MM::OnlineManager().PlayersData();
    for (int seat = 0; seat < MM::OnlineManager().GetMaxPlayers(); ++seat) {
      LoadedPlayer& player = loadedPlayers.emplace_back(Part(fmt::format("Panel_Online/Panel_Player{}", seat)));
      // There may be fewer records than seats: with 8 seats and 5 records, seats 5 to 7 get a
      // panel but no name or avatar from here.
      if (seat < std::ssize(records)) player.SetData(*records[seat]);
    }
  }

  Handle<ui::Image> bar = Part<ui::Image>("Panel_Solo/Image_WayFillAmount");
  std::deque<LoadedPlayer> loadedPlayers;
  bool isFirst = true;
};

const RegisterScreen<LoadingPage> registration;

}  // namespace
}  // namespace game
