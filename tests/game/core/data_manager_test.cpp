/*
 * Checks that the player's data passes through the preferences and comes back equal, and what is
 * left when a stored value cannot be read. The manager and the test share the current preferences,
 * so each sees what the other writes.
 */
#include "game/core/data_manager.h"

#include "engine/platform/preferences.h"
#include "support/world_test.h"

namespace game {
namespace {

using enum StorageDataField;

struct LocalData : support::WorldTest {
  engine::Preferences& stored = engine::Preferences::Current();
  DataManager data;
};

TEST_F(LocalData, IsStoredUnderItsNamesAndReadBack) {
  data.Set(GOLD, 12);
  data.Set(LOCAL_SAVE, true);
  data.charactersToBuy()[0] = {13, 1};
  // The field holds a number, so text is refused, and the 12 set before is what gets saved.
  EXPECT_THROW(data.Set(GOLD, "12"), std::logic_error);
  data.SavePlayerData();
  EXPECT_EQ(stored.Get<int>("GOLD"), 12);
  EXPECT_EQ(stored.Get<std::string>("LOCAL_SAVE"), "True");
  EXPECT_EQ(stored.Get<std::string>("CHARACTERS_TO_BUY"), "[[13,1],[-1,-1],[-1,-1],[-1,-1],[-1,-1]]");

  // Reading is more lenient than writing: case and surrounding spaces do not matter.
  stored.Set("LOCAL_SAVE", " true ");
  DataManager next;
  next.Init();
  EXPECT_EQ(next.StorageData(), data.StorageData());
}

TEST_F(LocalData, AnUnreadableValueResetsAllButTheAccount) {
  // The last three are an unclosed list, one pair where five are needed, and an entry of three
  // numbers.
  const std::pair<const char*, const char*> cases[] = {
      {"IS_REMEMBER_ME", "yes"},
      {"EXP", "many"},
      {"CHARACTERS_TO_BUY", "[[1,1]"},
      {"CHARACTERS_TO_BUY", "[[1,1]]"},
      {"CHARACTERS_TO_BUY", "[[1,1,1],[1,1],[1,1],[1,1],[1,1]]"},
  };
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(text);
    // Written anew for each case, because the reset of the case before has cleared most of it.
    stored.Set("NAME", "Ada");
    stored.Set("CUSTOM_ID", "secret");
    stored.Set("GOLD", 50);
    stored.Set("musicVolume", 0.0f);
    stored.Set("UNKNOWN_CUSTOM_IDS", "older");
    stored.Set(key, text);
    data.LoadPlayerData();
    EXPECT_EQ(data.GetString(NAME), "Ada");
    EXPECT_EQ(stored.Get<std::string>("CUSTOM_ID"), "secret");
    EXPECT_EQ(stored.Get<std::string>("UNKNOWN_CUSTOM_IDS"), "older");
    EXPECT_EQ(stored.Get<int>("GOLD"), 0);
    EXPECT_EQ(data.charactersToBuy(), emptyShopGrid);
    EXPECT_FALSE(stored.HasKey("musicVolume"));
  }
}

}  // namespace
}  // namespace game
