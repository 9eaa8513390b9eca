/*
 * Answers two questions for whoever builds a state's screens: which keys the state has, and how to
 * make the screen of a key. The first comes from a constant table, the second from a map that
 * registration fills. Neither is checked against the other, so a listed key without a registered
 * class shows up only as a null from MakeScreen.
 */
#include "game/core/ui/screen_sets.h"

#include <map>

namespace game {
namespace {

using enum UIElementEnum;

// Both menu states use this list; the tutorial one differs only in the tips popup that it opens at
// the start.
const std::vector menuScreens{POPUP_ACHIEVMENTS,
                              POPUP_PLAYER_LEADERBOARD_INFO,
                              POPUP_MENU_LEADERBOARD,
                              POPUP_SETTINGS,
                              PAGE_MENU,
                              POPUP_LOBBY_WAIT,
                              POPUP_PRODUCT_SHOP,
                              POPUP_SELECT_TUTORIAL,
                              POPUP_ADVANCED_TIPS,
                              PAGE_TUTORIAL,
                              POPUP_CHARACTERS,
                              POPUP_INFO,
                              POPUP_CHOOSE_NAME,
                              POPUP_RETRIEVE_DATA,
                              POPUP_MAIL,
                              POPUP_GOT_PRODUCT,
                              POPUP_WAIT,
                              POPUP_MENU_INFO_POPUP,
                              POPUP_CONFIRM,
                              POPUP_SOCIAL_REMINDER,
                              POPUP_BUY_VIP};
const std::vector soloMatchScreens{POPUP_SHOP, POPUP_RESULT,    POPUP_INFO,   POPUP_CHARACTERS,
                                   PAGE_GAME,  POPUP_SAVE_EXIT, PAGE_TUTORIAL};
// Has the leaderboards and the leave question where the solo list has the save popup and the
// tutorial page.
const std::vector onlineMatchScreens{
    POPUP_SHOP, POPUP_RESULT, POPUP_INFO, POPUP_CHARACTERS, PAGE_GAME, POPUP_ONLINE_LEADERBOARDS, POPUP_ARE_YOU_SURE};

// Must stay below the three lists: constants of one file are initialised from top to bottom, and
// this table copies the lists.
const std::map<ApplicationState, ScreenSet> screenSets{
    {ApplicationState::STATE_START_LOADING, {PAGE_START_LOADING, {PAGE_START_LOADING}}},
    {ApplicationState::STATE_LOADING, {PAGE_LOADING, {PAGE_LOADING}}},
    {ApplicationState::STATE_MAIN_MENU, {PAGE_MENU, menuScreens}},
    {ApplicationState::STATE_MAIN_MENU_TUTORIAL, {PAGE_MENU, menuScreens, {POPUP_ADVANCED_TIPS}}},
    {ApplicationState::STATE_GAME, {PAGE_GAME, soloMatchScreens}},
    {ApplicationState::STATE_ONLINE_GAME, {PAGE_GAME, onlineMatchScreens}},
};

auto& Factories() {
  // Local to the function, so that the map exists at the first registration, whichever file's
  // constants are initialised first.
  static std::map<UIElementEnum, ScreenFactory> factories;
  return factories;
}

}  // namespace

void RegisterScreenFactory(UIElementEnum key, ScreenFactory factory) {
  // An emplace on a taken key changes nothing and answers false, so the first screen stays
  // registered and the clash is reported.
  if (!Factories().emplace(key, factory).second) {
    throw std::logic_error("Two screens are registered as " + std::string(NameOf(key)));
  }
}

const ScreenSet* FindScreenSet(ApplicationState state) {
  const auto found = screenSets.find(state);
  // Points into the constant table, so the caller does not own it and may keep it.
  return found == screenSets.end() ? nullptr : &found->second;
}

std::unique_ptr<UIElement> MakeScreen(UIElementEnum key) {
  const auto found = Factories().find(key);
  // The factory runs at every call, so each caller gets a new screen of its own.
  return found == Factories().end() ? nullptr : found->second();
}

}  // namespace game
