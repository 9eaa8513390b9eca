/*
 * Lists the SVG textures, numbers them and reads a brush's attributes from a node. Both tables are
 * built on first use and then kept, so a number stays a valid index into the list for the whole
 * run. Files added later are not seen.
 */
#include "engine/render/brush.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/document.h"

namespace engine {

const std::vector<std::filesystem::path>& Brush::TextureFiles() {
  static const auto files = [] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "textures")) {
      if (entry.path().extension() == ".svg") found.push_back(entry.path());
    }
    return found;
  }();
  return files;
}

int Brush::TextureNamed(std::string_view name) {
  static const auto numbers = [] {
    std::map<std::string, int, std::less<>> byName;
    // The size is taken before the insertion, so the first file gets 0 and the next 1, matching
    // their places in the list.
    for (const auto& file : TextureFiles()) byName.emplace(file.stem().string(), static_cast<int>(byName.size()));
    return byName;
  }();
  const auto found = numbers.find(name);
  if (found == numbers.end()) throw std::invalid_argument(fmt::format("there is no texture {}", name));
  return found->second;
}

void Brush::Read(const Node& node) {
  try {
    if (node.Has("texture")) texture = TextureNamed(node.Get("texture"));
  } catch (const std::invalid_argument& error) {
    node.Fail(error.what());
  }
  cover = node.Choose("blend", cover, {{"alpha", alpha}, {"glow", glow}, {"add", add}});
  layer = node.Choose("layer", layer, {{"ground", Layer::Ground}, {"air", Layer::Air}, {"top", Layer::Top}});
  node.Read("order", order);
}

}  // namespace engine
