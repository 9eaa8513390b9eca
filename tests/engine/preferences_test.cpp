/*
 * Writes preferences and home folders to a temporary folder and looks at what is on disk
 * afterwards. Most checks go through `Opened`, which reads the file anew, so they see what was
 * stored and not what an earlier object still holds in memory. The file is also damaged or blocked
 * on purpose, to show what survives.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/home_folder.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct StoredFiles : testing::Test {
  Preferences Opened() const {
    Preferences preferences;
    preferences.Open(file, {"CUSTOM_ID"});
    return preferences;
  }

  support::TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.json";
};

TEST_F(StoredFiles, PreferencesKeepTheirTypesInAFileOnlyTheOwnerReads) {
  // The leftover has the name that saving writes to first. It must neither stop the save nor pass
  // its own permissions on to the finished file.
  std::ofstream(file.string() + ".new") << "left by a crash";
  Preferences preferences = Opened();
  preferences.Set("gold", 7);
  preferences.Set("volume", 1.0f);
  preferences.Set("name", "Åsa \"the\" Bold");
  preferences.Save();
  // Set after the save, so the file must still say 7.
  preferences.Set("gold", 8);

  EXPECT_EQ(Opened().Get<int>("gold"), 7);
  EXPECT_EQ(Opened().Get<float>("volume"), 1.0f);
  EXPECT_EQ(Opened().Get<std::string>("name"), "Åsa \"the\" Bold");
  // Text asked for as a number counts as absent and does not throw.
  EXPECT_EQ(Opened().Get<int>("name"), std::nullopt);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredFiles, AFailedSaveIsReportedAndLeavesTheOldFile) {
  Preferences preferences = Opened();
  preferences.Set("gold", 7);
  preferences.Save();
  // A folder in the place of the new file makes the save fail before the old one is touched.
  fs::create_directory(file.string() + ".new");
  preferences.Set("gold", 8);
  EXPECT_THROW(preferences.Save(), std::runtime_error);
  EXPECT_EQ(Opened().Get<int>("gold"), 7);
}

TEST_F(StoredFiles, ADamagedFileIsSetAsideAndOnlyWhatIsPreciousAndWholeIsKept) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {R"({"CUSTOM_ID": "precious", "GOLD": 5, "NA)", "precious"},
      {R"({"EXP" 1; "GOLD": 5, "CUSTOM_ID": "precious"})", "precious"},
      {R"({"GOLD": 5, "CUSTOM_ID": "prec)", std::nullopt},
  };
  for (const auto& [content, id] : cases) {
    SCOPED_TRACE(content);
    std::ofstream(file) << content;
    // This opening meets the damage and sets the file aside. The next one must still find the id,
    // and must not replace the `.damaged` copy, whose size is checked last. GOLD is given up even
    // where it is whole, and an id that is cut off is not kept.
    EXPECT_FALSE(Opened().HasKey("GOLD"));
    EXPECT_EQ(Opened().Get<std::string>("CUSTOM_ID"), id);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged"), content.size());
  }
}

TEST_F(StoredFiles, AHomeFolderServesOneGameAtATimeAndMustBeWritable) {
  const fs::path home = folder.Path() / "new/home";
  {
    const HomeFolder first(home);
    // The second attempt has to come while `first` lives; once the block ends, the same folder can
    // be taken again.
    EXPECT_THAT([&] { HomeFolder{home}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
  }
  EXPECT_NO_THROW(HomeFolder{home});
  EXPECT_THAT([&] { HomeFolder{home / "lock/below"}; }, ThrowsMessage<std::runtime_error>(HasSubstr("--home")));
}

}  // namespace
}  // namespace engine
