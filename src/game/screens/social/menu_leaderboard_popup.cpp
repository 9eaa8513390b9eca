// The top of the ranked leaderboard, fetched at every showing, with a pinned row for the own player.
#include <deque>
#include <optional>

#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/list_rows.h"
#include "game/screens/social/player_leaderboard_info_popup.h"
#include "game/services/i_backend_manager.h"
#include "game/services/ranked_standing.h"

namespace game {
namespace {

// A longer answer is cut to this: of 60 entries the first 50 get rows. The type is std::size_t
// because std::min in Fill needs both of its arguments to be of one type.
constexpr std::size_t mostRows = 50;

// One row, for a listed player as well as for the pinned one. Whether `player` holds an entry
// tells the two apart.
class PlayerPanel final : public Panel {
 public:
  explicit PlayerPanel(ObjectRef root) : Panel(std::move(root)) { OnButton("Image_Click", &PlayerPanel::OnClickPanel); }

  void SetData(const net::LeaderboardEntry& entry) {
    // Copied, because a click can come long after the backend's callback and its entries are gone.
    player = entry;
    Fill(entry);
    // The first few places have a medal.
    for (const ObjectRef& medal : Part("Medals")->Children()) medal->SetActive(medal->SiblingIndex() == entry.position);
  }

  // Leaves `player` empty, so a click on this row passes null, and the info popup then looks up
  // the own player's figures itself.
  void SetOwnData() const { Fill(OwnLeaderboardEntry()); }

 private:
  void Fill(const net::LeaderboardEntry& entry) const {
    const RankedStanding standing = RankedStanding::Of(entry);
    Part<ui::Text>("Text_Name")->SetLiteral(entry.displayName);
    SetText("Text_Rank", standing.rank);
    SetText("Text_Rating", standing.rating);
    SetText("Text_GamesPlayed",
            std::to_string(StatisticOf(entry.statistics, UserStatisticType::SOLO_RANKED_GAMES_COUNT)));
    SetActive(true);
  }

  void OnClickPanel() {
    GetUIClass<PlayerLeaderboardInfoPopup>()->SetData(player ? &*player : nullptr);
    MM::UIManager().ShowPopup(PlayerLeaderboardInfoPopup::key);
  }

  /// Empty in the pinned row.
  std::optional<net::LeaderboardEntry> player;
};

class MenuLeaderboardPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_MENU_LEADERBOARD;

  MenuLeaderboardPopup() : UIElement("MenuLeaderboardPopup") {}

  void Init() override {
    OnButton("Panel_Back/Button_Close", &MenuLeaderboardPopup::Close);
    const auto drags = list->Require<ui::PointerEvents>();
    // The pinned row makes way while the list is dragged. After the drag it returns only if
    // `isFilled` is set, so it stays hidden during loading and after a failed request.
    drags->onBeginDrag.Subscribe(*this, [this](const ui::PointerEvent&) { ownRow.SetActive(false); });
    drags->onEndDrag.Subscribe(*this, [this](const ui::PointerEvent&) { ownRow.SetActive(isFilled); });
    Hide();
  }

  void Show() override {
    UIElement::Show();
    loading->SetActive(true);
    const auto onSuccess = [this](const IBackendManager::LeaderboardEntries& entries) { Fill(entries); };
    // `isFilled` stays false, so after a failure neither the pinned row nor the text for an empty
    // list appears.
    const auto onFail = [this](const std::string&) { loading->SetActive(false); };
    MM::BackendManager().GetLeaderboard(WhileAlive(showing, onSuccess), WhileAlive(showing, onFail));
  }

  void Hide() override {
    UIElement::Hide();
    showing.Reset();
    isFilled = false;
    for (const ObjectRef& part : {loading, empty, ownRow.Root()}) part->SetActive(false);
    // Fill switches rows on but never off, so a longer table from the last showing is cleared
    // here. With 50 rows made earlier and 30 entries now, rows 30 to 49 stay hidden.
    for (const PlayerPanel& row : rows) row.SetActive(false);
  }

  void Dispose() override { showing.Reset(); }

 private:
  void Fill(const IBackendManager::LeaderboardEntries& entries) {
    isFilled = true;
    loading->SetActive(false);
    empty->SetActive(entries.empty());
    ownRow.SetOwnData();
    for (std::size_t i = 0; i < std::min(entries.size(), mostRows); ++i) {
      // `i` grows by one, so it is at most equal to the size, and one new row makes rows[i] valid.
      // A deque leaves its existing panels in place as it grows at the end, so the handlers bound
      // to them keep a valid target.
      if (i == rows.size()) rows.emplace_back(AddRow(list->Get("VerticalLayoutGroup_Players/Panel_Player")));
      rows[i].SetData(entries[i]);
    }
    list->Get<ui::ScrollView>()->ScrollToStart();
  }

  ObjectRef list = Part("Panel_Back/ScrollRect_Players");
  ObjectRef loading = Part("Panel_Back/Text_Loading");
  ObjectRef empty = Part("Panel_Back/Text_Empty");
  PlayerPanel ownRow{Part("Panel_Back/Panel_Player")};
  /// Made when first needed.
  std::deque<PlayerPanel> rows;
  /// An answer counts only for the showing that asked for it.
  Subscriptions showing;
  bool isFilled = false;
};

const RegisterScreen<MenuLeaderboardPopup> registration;

}  // namespace
}  // namespace game
