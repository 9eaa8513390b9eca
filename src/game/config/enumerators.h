// The game's shared vocabulary. Names and values reach stored data and other players: change neither.
#pragma once

#include <cstdint>

#include "game/config/enum_names.h"

namespace game {

NAMED_ENUM(Scene, int, SCENE_START_LOADING, SCENE_LOADING, SCENE_MAIN_MENU, SCENE_GAME)

/// STATE_GAME is the single-player match. NONE and STATE_TUTORIAL are never entered.
NAMED_ENUM(ApplicationState, int, NONE, STATE_START_LOADING, STATE_TUTORIAL, STATE_LOADING, STATE_MAIN_MENU,
           STATE_MAIN_MENU_TUTORIAL, STATE_GAME, STATE_ONLINE_GAME)

NAMED_ENUM(SoundsType, int, SFX, Music)

/// A track's clip is named like its member.
NAMED_ENUM(MusicCode, int, None, MusicForTest, Awakening, HalloEffect, True_Faith, Last_Stand)

NAMED_ENUM(GamePhase, int, NONE, SHOP, BATTLE, WAIT_SHOP, WAIT_BATTLE)

NAMED_ENUM(Race, int, ORC, DEVIL, GORGON, HUMAN, ARACHNE, FABLED, PIXIE, BRUTE, FALLEN, DARK_ELF, ANGEL, ELF,
           TRANSCENDED)

NAMED_ENUM(CharacterClass, int, ROGUE, RESEARCHER, SOLDIER, MAGICIAN, DEFENDER, CHAMPION, DEVIL_HUNTER, TRICKSTER,
           RANGER, CULTIST)

/// MELEE reaches the four orthogonal neighbours, the others a square of that radius.
NAMED_ENUM(Range, int, MELEE, RANGE2, RANGE3, RANGE4, RANGE5)

NAMED_ENUM(Attack, int, ARCHER, CROSSBOW, ONE_HAND_LEFT, ONE_HAND_RIGHT, TWO_HANDS, DOUBLE_HAND, WIZARD, CREEP_MELEE,
           CREEP_MELEE_SPLASH, CREEP_RANGED, CREEP_RANGED_SPLASH, CREEP_MELEE_BITE, PUNCH_BOTH_HANDS)

NAMED_ENUM(RoundResult, int, NONE, WIN, LOSE, DRAW)

/// A kind's lobby is named by the member followed by the game's version.
NAMED_ENUM(OnlineGameType, int, NONE, SOLO_RANKED, SOLO_UNRANKED, PARTY_UNRANKED, BOTS)

NAMED_ENUM(PlayerReportType, int, cheating, offensive_name, etc)

NAMED_ENUM(RoomEventCode, std::uint8_t, HERO_LVL_UP, BATTLE_WAS_OVER)

/// The categories of cosmetics.
NAMED_ENUM(ShopItems, int, ICONS, FIELDS, WEATHER, VICTORY_EFFECT, DAMAGE_EFFECT)

NAMED_ENUM(ShopViewType, int, SHOP, INVENTORY)

NAMED_ENUM(AdsType, int, REWARDED = 1)

NAMED_ENUM(AdsCaller, int, MENU_REWARD)

/// The kind of a private chat message.
NAMED_ENUM(MessageType, std::uint8_t, PRIVATE, INVITE, PARTY)

/// As the chat service numbers it.
NAMED_ENUM(OnlineStatus, int, OFFLINE, INVISIBLE, ONLINE, AWAY, DO_NOT_DISTURB, LOOKING_FOR_GAME, PLAYING)

/// The key of every page and popup. NONE is no screen.
NAMED_ENUM(UIElementEnum, int, POPUP_ACHIEVMENTS, POPUP_PLAYER_LEADERBOARD_INFO, POPUP_MENU_LEADERBOARD, POPUP_MAIL,
           POPUP_SETTINGS, POPUP_CHOOSE_NAME, POPUP_LOBBY_WAIT, POPUP_CHOOSE_GAME_TYPE, POPUP_LOBBY,
           POPUP_LOG_IN_SIG_UP, NONE, PAGE_START_LOADING, PAGE_LOADING, PAGE_GAME, PAGE_MENU, POPUP_WAIT, POPUP_SHOP,
           POPUP_PLAYER_HAND, POPUP_RESULT, POPUP_INFO, POPUP_CHARACTERS, POPUP_CONTINUE_OR_NEW, POPUP_SAVE_EXIT,
           POPUP_SELECT_TUTORIAL, PAGE_TUTORIAL, POPUP_ADVANCED_TIPS, POPUP_ONLINE_LEADERBOARDS, POPUP_RETRIEVE_DATA,
           POPUP_ARE_YOU_SURE, POPUP_PRODUCT_SHOP, POPUP_GOT_PRODUCT, POPUP_MENU_INFO_POPUP = 32, POPUP_CONFIRM,
           POPUP_SOCIAL_REMINDER, POPUP_BUY_VIP)

/// An effect's clip is named like its member.
NAMED_ENUM(SoundCode, int, None, buttonPress1, Small_Positve_Impact_04, Neutral_Small_Whoosh_02,
           Small_Positve_Impact_01, RageOfTheElders, Buff_06, Heal_Medium_01, Neutral_Medium_Impact_03_1,
           Large_Neutral_Impact_02, Neutral_Large_Whoosh_01_x3, Neutral_Medium_Whoosh_01, Debuff_Stasis_01_1, Revive_02,
           Heal_Medium_04_2, Negative_Medium_Impact_03_2, Neutral_Electric_Impact_01, Positive_Large_End_02,
           Fire_Swoosh_02_Fast, Negative_Medium_Impact_05, Debuff_Poison_01_3, Heal_Medium_02, Neutral_Large_End_01,
           Axe_Throwing, Debuff_04, Neutral_Electric_Storm_Loop, Wind_Swoosh_06, Debuff_Curse_01_3,
           Postive_Small_Impact_01, buttonPressWrong, Revive_04, Boss_Appear, Neutral_Medium_Impact_05, Five_Ticks,
           Medium_Neutral_Impact_1_02, Harp_Attack_Impact_03, Neutral_Small_Cute_Whoosh_04,
           Medium_Neutral_Impact_1_02_02, Buff_08, Positive_Small_Loop, Neutral_Small_Cast_01_1, Heal_Dark_02,
           Neutral_Small_Cute_Whoosh_05, Heal_Small_04_2, Positive_Large_Impact_01, Heal_Dark_01, Revive_03,
           Debuff_Curse_01_1, Neutral_Medium_Cast_06, Heal_Medium_05, Neutral_Medium_Cast_02, Negative_Large_Impact_02,
           Negative_Wind_Cast_01, Revive_01, Negative_Large_Impact_03, Buff_Haste_01, Neutral_Medium_Cast_05,
           Neutral_Ice_Loop, Negative_Large_Cast_01, Postive_Small_End_04, Neutral_Small_Cute_Whoosh_02,
           Negative_Medium_End_01, Neutral_Large_Cast_01)

/// 1 to 55 are the heroes' skills, 56 to 58 the creeps'.
NAMED_ENUM(Skill, int, NONE, DEADLY_THROW, DEFENSIVE_STANCE, DETECT_WEAK_SPOTS, FAN_OF_SHADOWS, FIRST_AID, GUIDED_ARROW,
           HURL, KNOWLEDGE, OINK, ORB_OF_DEFORMATION, PRESSURE_POINTS, RAGE_OF_THE_ELDERS, RELEASE_ACID, SHARPSHOOTER,
           SLASH_AND_DASH, SOUL_EXTRACTION, STRAFE, STRANGE_OOZE, SUMMON_IMP, SWIRLING_BLADE, TAUNTING_SHOUT,
           THROW_AXES, UNSTABLE_MAGIC, UPPERCUT, HATEFUL_GAZE, STUNNING_LEAP, SUMMON_PLANT, FORM_OF_THE_BAT,
           BLOOD_ERUPTION, MARK_OF_JUSTICE, PERFECT_SHOT, NOVA_OF_STONES, EVISCERATE, PIERCING_SHOT, HEALING_BLAST,
           CONCENTRATED_POWER, STONE_FORM, COVER_OF_SMOKE, UNHOLY_SHIELD, SUMMON_WURM, CONDEMN, SWARM_OF_STEEL,
           CORROSIVE_SPILL, FORCE_OF_THE_UNKNOWN, METEOR, RAVEN_LORDS_BLESSING, ENTRANCING_SMILE, STRANGLING_MIST,
           WARMING_UP, SOUL_RELEASE, TWIN_PULSE, POISONED_GROUND, EXPLODING_SAC, GAEAS_RAGE, DEBILITATING_ORB,
           RAVEN_EMISSARY_CREEP_SKILL, EMPTY_SPACE_CREEP_SKILL, SUMMON_WURM_CREEP_SKILL)

}  // namespace game
