// Whatever has become of the preferences file, with its account and its saved game, the game starts, reaches a screen
// that leads on, and keeps the account whose id can still be read.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/services/i_backend_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string menu = "Canvas/MenuPage/";
const std::string namePopup = "Canvas/ChooseNamePopup";

class DamagedPreferences : public support::GameTest {
 protected:
  /// An account with a match saved in its third round.
  void SetUp() override {
    StartAsPlayer("Ada");
    ChooseMode("Button_Endurance");
    Until("Canvas/ShopPopup");
    Click("Canvas/ShopPopup/HorizontalLayoutGroup_CharactersCard/#0/Image_Character");
    OwnRecord().currentLvl = 3;
    ASSERT_TRUE(MM::PlayerManager().SaveGame());
    account = MM::BackendManager().AccountId();
    Quit();
    sound = Read(file);
    id = Json::parse(sound).at("CUSTOM_ID");
  }

  static std::string Read(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  /// Where the id's key and its text lie in the sound file.
  std::pair<std::size_t, std::size_t> IdSpan() const {
    const std::size_t from = sound.find("\"CUSTOM_ID\"");
    return {from, sound.find(id, from) + id.size() + 1};
  }

  /// Starts on this file, and checks that the game leads on, with the account when `keepsAccount`.
  void StartOn(const std::string& content, bool keepsAccount) {
    SCOPED_TRACE(testing::PrintToString(content.substr(0, 300)));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    fs::remove(file.string() + ".damaged");
    Start("MainMenu");
    Step(1);
    AwaitAnswers();
    if (keepsAccount) {
      EXPECT_EQ(engine::Preferences::Current().Get<std::string>("CUSTOM_ID"), id);
      EXPECT_TRUE(MM::BackendManager().IsLogged());
      // Without its name the account asks for one, and keeps all else.
      if (Shown(namePopup)) {
        EnterName("Ada");
        Click("Canvas/TutorialPage/Panel_StartTuttorial/Button_Back");
        Click("Canvas/TutorialPage/Panel_Skip/Button_Start");
      }
      AwaitMenu();
      EXPECT_EQ(MM::BackendManager().AccountId(), account);
      ContinueIfSaved();
    } else {
      // An account that cannot be made out starts as a first run, or as the account another id names.
      EXPECT_TRUE(Shown(namePopup) || Shown(menu)) << SceneName();
    }
    Kill();
  }

  /// A saved game that is offered must be playable.
  void ContinueIfSaved() {
    Click(menu + "Toggle_SinglePlayer");
    Step(1);
    if (!ObjectAt(menu + "Button_Continue")->Get<ui::Button>()->IsInteractable()) return;
    Click(menu + "Button_Continue");
    Until("Canvas/GamePage");
    Step(1);
    EXPECT_TRUE(MM::GameManager().IsGameStarted());
  }

  /// Starts without each of the chosen values, and with each replacement in its place.
  void ReplaceEach(const std::function<bool(const Json&)>& chosen, const std::vector<Json>& replacements) {
    const Json stored = Json::parse(sound);
    for (const auto& [key, value] : stored.items()) {
      if (key == "CUSTOM_ID" || !chosen(value)) continue;
      SCOPED_TRACE(key);
      Json changed = stored;
      changed.erase(key);
      StartOn(changed.dump(2), true);
      for (const Json& replacement : replacements) {
        changed[key] = replacement;
        StartOn(changed.dump(2), true);
      }
    }
  }

  fs::path file = home.Path() / "preferences.json";
  std::string account;
  /// The account's credential.
  std::string id;
  std::string sound;
};

TEST_F(DamagedPreferences, ATruncatedFileKeepsTheAccountIfItsIdIsWhole) {
  const std::size_t idEnd = IdSpan().second;
  const std::size_t step = std::max<std::size_t>(1, sound.size() / 40);
  for (std::size_t length = 0; length < sound.size(); length += step) {
    StartOn(sound.substr(0, length), length >= idEnd);
  }
  StartOn(sound.substr(0, idEnd - 1), false);
  StartOn(sound.substr(0, idEnd), true);
}

TEST_F(DamagedPreferences, AFlippedByteKeepsTheAccountIfItFallsOutsideTheId) {
  const auto [idFrom, idEnd] = IdSpan();
  const std::size_t step = std::max<std::size_t>(1, sound.size() / 40);
  for (std::size_t at = 0; at < sound.size(); at += step) {
    for (const char flip : {'\x01', '\x80'}) {
      std::string content = sound;
      content[at] = static_cast<char>(content[at] ^ flip);
      StartOn(content, at < idFrom || at >= idEnd);
    }
  }
}

TEST_F(DamagedPreferences, AnyNumberOrNoneKeepsTheAccount) {
  // Of the key's own type, which reaches the game, then of another type.
  ReplaceEach([](const Json& value) { return value.is_number(); },
              {-1, 2147483648LL, 18446744073709551615ULL, 1e300, -0.5, "7"});
}

TEST_F(DamagedPreferences, AnyTextOrNoneKeepsTheAccount) {
  ReplaceEach([](const Json& value) { return value.is_string(); },
              {"", "x", "[{\"Id\":1,\"Lvl\":9", "[[99999999999,1]]", "-1", Json::array({1})});
}

TEST_F(DamagedPreferences, AFileThatIsNoObjectStartsAFirstRun) {
  const std::string contents[]{"", "null", "[]", "\"x\"", "{", "\xff\xfe{}", std::string(4096, '\0')};
  for (const std::string& content : contents) {
    StartOn(content, false);
    EXPECT_EQ(Read(file.string() + ".damaged"), content);
  }
}

}  // namespace
}  // namespace game
