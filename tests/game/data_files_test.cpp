/*
 * Walks the data folder and builds every scene and template found in its XML files, so that broken
 * data fails here under its file name. The root element and the folder decide how a file is built.
 */
#include "engine/data/document.h"
#include "engine/data/xml_file.h"
#include "engine/scene/scene_builder.h"
#include "support/world_test.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

using DataFiles = support::WorldTest;

// Files of other kinds are reached through these, or loaded by the tests of their own readers.
TEST_F(DataFiles, EverySceneAndTemplateBuilds) {
  int built = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
    if (entry.path().extension() != ".xml") continue;
    const std::string file = entry.path().lexically_relative(DataFolder());
    SCOPED_TRACE(file);
    const XmlElement& root = *FindXmlFile(file);
    if (root.name == "scene" && file.starts_with("scenes/")) {
      // The parent is inactive, so the scene's objects are built without becoming active.
      const ObjectRef asleep = Build(R"(<object name="Asleep" active="false"/>)");
      EXPECT_NO_THROW(SceneBuilder::BuildChildren(LoadDocument(file), *asleep));
    } else if (root.name == "object" || (root.Find("name") && file.starts_with("effects/"))) {
      EXPECT_NO_THROW(world.AddTemplate(LoadDocument(file)));
    } else {
      continue;
    }
    ++built;
  }
  // More than the number of scene files, so finding no templates at all would fail as well.
  EXPECT_GT(built, std::ssize(ListDataFiles("scenes")));
}

}  // namespace
