// The pieces of the game page, for its own source files. They live from its Init until it is freed.
#pragma once

#include <vector>

#include "game/screens/match/baff_bar.h"
#include "game/screens/match/battle_meter.h"
#include "game/screens/match/buff_row.h"
#include "game/screens/match/character_data_panel.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/list_timer.h"
#include "game/screens/match/message_panel.h"
#include "game/screens/match/online_heroes_panel.h"
#include "game/screens/match/player_hand_panel.h"
#include "game/screens/match/player_info_panel.h"
#include "game/screens/match/status_panels.h"

namespace game {

// Builds and owns the parts that the page is made of, each bound to its own branch of the page's
// element tree. Given the page, the member initialisers look the branches up by path, so a renamed
// element must be renamed here too. The page's methods then reach the parts through this one
// object.
struct GamePage::Panels {
  // Stays first, since members are initialised in the order of declaration and those below read
  // it.
  const GamePage& page;

  PlayerInfoPanel player{page.Part("SafeArea_Panel/Panel_PlayerInfo"), page.Part("SafeArea_Panel/Panel_DamageRecieve")};
  PhaseClock clock{page.Part("SafeArea_Panel/Panel_TopCenter/Text_Timer")};
  BatteryPanel battery{page.Part("BatteryPanel")};
  IncomePanel income{page.Part("Panel_Income")};
  GoldReceivePanel goldReceived{page.Part("SafeArea_Panel/Panel_GoldReceive")};
  MessagePanel messages{page.Part("MessagePanel")};
  BattleMeter meter{page.Part("SafeArea_Panel")};
  CharacterDataPanel characterData{page.Part("SafeArea_Panel/Panel_CharacrerInfo")};
  OnlineHeroesPanel seats{page.Part("HeroesPanel")};
  PlayerHandPanel hand{page.Part("Panel_Characters")};
  BuffRow buffRow{page.Part("Panel_Animation")};
  // Takes a reference to buffRow, which therefore has to be declared above it.
  BaffBar baffBar{page.Part("SafeArea_Panel/Panel_Scroll/ScrollRect_LevelCharactersInfoPanel/Viewport/"
                            "VerticalLayoutGroup_LevelCharactersInfoPanel"),
                  buffRow};
  std::vector<ListTimer> combineTimers = {};
};

}  // namespace game
