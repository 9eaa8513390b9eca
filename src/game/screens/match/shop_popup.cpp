/*
 * Fills the shop's cards, charges for rerolls and keeps prices, odds and highlights current. An
 * offer comes from the saved game, from the online record through UpdateShop, from the hero pool
 * or from the tutorial's lists, and each of these goes through ShowCard. CheckForSameCards has to
 * follow a new offer, because the highlights depend on all the cards together and on the heroes
 * owned. Init binds the cards first. A card makes the purchase itself and reports it to BuyCard.
 */
#include "game/screens/match/shop_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/heroes_pool.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/match/tutorial.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/card_list.h"
#include "game/screens/match/spending.h"
#include "game/screens/menu/tutorial_page.h"

namespace game {
namespace {

const RegisterScreen<ShopPopup> registration;

constexpr std::string_view cardsPath = "HorizontalLayoutGroup_CharactersCard";
constexpr std::string_view buyExpPath = "SafeArea_Panel/BuyPanel/Button_Buy";
/// The two copies that the tutorial has the player buy from its second offer.
constexpr std::array tutorialCopies{2, 4};

UnitPtr TemplateOf(int id) { return CharacterDataHolder::Get().FindHero(id); }

/// The tutorial neither reads nor writes the saved game.
bool HasSavedOffer() {
  if (IsOnlineMatch() || MM::GameManager().IsTutorial()) return false;
  // A row holds a hero id and whether it is still for sale. One id other than -1 is enough to
  // count as a saved offer.
  return std::ranges::any_of(MM::DataManager().charactersToBuy(), [](const auto& row) { return row[0] != -1; });
}

int CountCopies(const UnitList& heroes, int id, int star) {
  const auto isCopy = [&](const UnitPtr& hero) { return hero->id == id && hero->level == star; };
  return static_cast<int>(std::ranges::count_if(heroes, isCopy));
}

}  // namespace

ShopPopup::ShopPopup() : UIElement("ShopPopup") {}

ShopPopup::~ShopPopup() = default;

void ShopPopup::Init() {
  shopSlots = BindCards(*Part(cardsPath), Slot::Kind::Offer);
  OnClick("Button_Close", &ShopPopup::OnClickCloseButtonEvent);
  OnPress("Image_Fade", &ShopPopup::OnClickCloseButtonEvent);
  OnClick("Button_Reload", [this] { RerallSlots(false); });
  OnButton("Button_Lock", [this] { SetLock(); });
  OnClick(buyExpPath, [] { BuyAdditionalExp(); });
  SetLock(false);
}

void ShopPopup::Show() {
  UIElement::Show();
  const int tutorialPhase = TutorialPhase();
  ActiveFade(tutorialPhase < tutorial::firstPurchase);
  // std::exchange hands back the old flag, so only the first opening makes an offer. Later
  // openings show the cards as they were left.
  if (!std::exchange(wasShown, true)) ShowFirstOffer();
  // Repeated on each opening, since the tutorial may have moved on after the cards were dealt.
  MarkTutorialPurchases();
  if (tutorialPhase == tutorial::secondBattleEnds) GetUIClass<TutorialPage>()->OnClick20Msg();
  CheckForSameCards();
  // Refreshes gold, prices and odds at once, so the shop does not open with old figures.
  Update();
}

void ShopPopup::Hide() {
  messages.HideRefusal();
  UIElement::Hide();
}

void ShopPopup::Update() {
  // Gold and level change under the open shop, by its own buttons and by the match.
  if (!MM::GameManager().IsGameStarted()) return;
  const MatchRecord& record = OwnRecord();
  SetText("Panel_Gold/Text_Value", std::to_string(record.gold));
  Part<ui::Button>(buyExpPath)->SetInteractable(record.playerLvl < maxPlayerLevel);
  for (const auto& card : shopSlots) {
    // The activity test comes first, because an empty card has no hero whose cost could be read. A
    // price equal to the gold is still affordable.
    card->GetSlot()->Get("Image_TooDear")->SetActive(card->IsActive() && card->GetData()->cost > record.gold);
  }
  SetChance();
}

void ShopPopup::ActiveFade(bool value) { Part("Image_Fade")->SetActive(value); }

void ShopPopup::OnClickCloseButtonEvent() {
  // Closing the shop is a step of the tutorial in these three phases. In other phases, and outside
  // the tutorial, it only closes.
  switch (TutorialPhase()) {
    case tutorial::closeFirstShop: AdvanceTutorialTo(tutorial::pressFirstCard); break;
    case tutorial::closeSecondShop: AdvanceTutorialTo(tutorial::combine); break;
    case tutorial::closeThirdShop: AdvanceTutorialTo(tutorial::secondPlacement); break;
    default: break;
  }
  Close();
  PlayButtonSound();
}

void ShopPopup::ShowBoardMessage() { messages.ShowRefusal("Hand is Full"); }

// Only changes the flag and the icons. UpdateShop can thus apply the record's state without
// writing it back, which is left to the toggle.
void ShopPopup::SetLock(bool state) {
  isLock = state;
  Part("Button_Lock/Image_CloseIcon")->SetActive(isLock);
  Part("Button_Lock/Image_OpenIcon")->SetActive(!isLock);
}

void ShopPopup::SetLock() {
  if (MM::GameManager().IsTutorial()) return;
  SetLock(!isLock);
  if (IsOnlineMatch()) MM::OnlineManager().CurrentBattleData()->isShopLocked = isLock;
}

// Online, neither branch draws a card: there is no saved offer, and the free roll only refreshes
// the highlights. The cards arrive through UpdateShop.
void ShopPopup::ShowFirstOffer() {
  if (HasSavedOffer()) {
    ShowOffer(MM::DataManager().charactersToBuy());
  } else {
    RerallSlots(true);
  }
}

void ShopPopup::UpdateShop(bool lockState) {
  SetLock(lockState);
  ShowOffer(MM::OnlineManager().CurrentBattleData()->charactersToBuy);
  CheckForSameCards();
}

void ShopPopup::ShowOffer(const ShopGrid& grid) {
  for (std::size_t i = 0; i < shopSlots.size(); ++i) {
    const auto [id, isOffered] = grid[i];
    ShowCard(i, TemplateOf(id));
    // The hero is shown first and then marked as sold. A row {7, 1} puts hero 7 on sale, and {7,
    // 0} puts it there as already bought.
    if (isOffered == 0) shopSlots[i]->SetSell();
  }
}

void ShopPopup::ShowCard(std::size_t place, const UnitPtr& hero) {
  Slot& card = *shopSlots[place];
  card.SetActive(hero != nullptr);
  // Hiding alone would leave the previous hero's data on the card.
  if (!hero) return card.ClearCard();
  card.SetCard(hero);
  Part<Animator>(cardsPath)->Play("Deal");
}

void ShopPopup::RerallSlots(bool isFree) {
  // Both tests have effects of their own: TryPay takes the gold and MayRollForFree may drop the
  // saved offer. They must run once per roll, before anything is drawn.
  if (isFree ? !MayRollForFree() : !TryPay(Config::priceOfRoll)) return;

  if (IsOnlineMatch()) {
    // The master draws a paid offer, and it arrives through UpdateShop.
    if (!isFree) return ReportOwnAction(RoomProperties::PLAYER_REROLL);
  } else if (MM::GameManager().IsTutorial()) {
    DrawTutorialOffer();
  } else {
    DrawOffer();
  }
  CheckForSameCards();
}

bool ShopPopup::MayRollForFree() {
  // The lock matters only when no offer is saved. With a saved one the roll is refused whatever
  // the lock says, and the saved copy is dropped.
  if (!HasSavedOffer()) return !isLock;
  // A restored offer stands through one round's end.
  MM::DataManager().ResetCharacterToBuy();
  return false;
}

void ShopPopup::DrawOffer() {
  // The ids to leave out are collected once and hold for the whole offer, while the player's level
  // is passed with each draw.
  const std::vector<int> excluded = ThirdLvlHeroesIds(OwnRecord());
  for (std::size_t i = 0; i < shopSlots.size(); ++i) {
    ShowCard(i, MM::GameManager().GetPool().GetCharacter(OwnRecord().playerLvl, excluded));
  }
}

void ShopPopup::DrawTutorialOffer() {
  const int phase = TutorialPhase();
  // Phase 0 deals the first list. From then until the first battle has ended the cards stay as
  // they are, and after that the second list is dealt.
  if (phase > 0 && phase <= tutorial::firstBattleEnds) return;
  const auto& ids = phase == 0 ? Config::tutorialShopFirstWave : Config::tutorialShopSecondWave;
  for (std::size_t i = 0; i < shopSlots.size(); ++i) ShowCard(i, TemplateOf(ids[i]));
  MarkTutorialPurchases();
}

void ShopPopup::MarkTutorialPurchases() {
  if (TutorialPhase() < tutorial::combine) return;
  // Places count from 0, so these are the third and fifth cards. Marking them again after a fresh
  // deal keeps the bought copies from returning to sale.
  for (const int place : tutorialCopies) shopSlots[place]->SetSell();
}

void ShopPopup::SetChance() {
  int tier = 0;
  // The level is used directly as the row of the table. Each percentage goes to the panel with its
  // own position, starting at 0.
  for (const int percent : Config::charactersChances[OwnRecord().playerLvl]) {
    SetText(fmt::format("Panel_Chance/Panel_Chance{}/Text_ChancePercent", tier++), fmt::format("{}%", percent));
  }
}

void ShopPopup::CheckForSameCards() {
  const UnitList owned = OwnRecord().OwnedHeroes();
  for (const auto& card : shopSlots) {
    const int id = card->GetId();
    const auto isOnOffer = [id](const auto& other) { return other->IsActive() && other->GetId() == id; };
    // The count includes the card itself. One copy on offer and one owned without an upgrade give
    // 2, and two on offer with one owned give 3.
    const int copies = static_cast<int>(std::ranges::count_if(shopSlots, isOnOffer)) + CountCopies(owned, id, 0);
    const bool pairsWithAnUpgrade = copies == 1 && CountCopies(owned, id, 1) > 0;
    // A single copy whose hero is already owned one star higher is lit like a pair, although the
    // plain count is only 1.
    card->ShowHighlight(pairsWithAnUpgrade ? 2 : copies);
  }
}

// The gold is not touched here. Alone, the hero leaves the pool; online, the local pool stays out
// of it.
void ShopPopup::BuyCard(int id) {
  if (!IsOnlineMatch()) MM::GameManager().GetPool().RemoveCharacter(id);
  // The record is asked, because the cards of copies that this purchase has used up stay for a moment.
  if (!OwnRecord().HaveFreeSlots()) ShowBoardMessage();
}

void ShopPopup::SellCard(const CharacterData& data) {
  // The pool gets the hero's template, not the sold unit, and its star is passed separately.
  if (!IsOnlineMatch()) MM::GameManager().GetPool().ReturnCharacter(TemplateOf(data.id), data.level);
}

ShopGrid ShopPopup::GetShopSlotsValues() const {
  ShopGrid grid = emptyShopGrid;
  // Writes rows in the form that ShowOffer reads: the id, then 1 for an active card or 0 for an
  // inactive one. Both sides must keep this order.
  for (std::size_t i = 0; i < shopSlots.size(); ++i) grid[i] = {shopSlots[i]->GetId(), shopSlots[i]->IsActive()};
  return grid;
}

}  // namespace game
