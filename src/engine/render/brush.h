// How decals, particles, lines and trails are painted. All of them take these attributes:
//   texture="glow"   a file of data/textures, without ".svg"
//   blend="glow"     "alpha" covers what is behind it, "add" only brightens it, "glow" is between the two
//   layer="air"      "ground" lies under all other effects; "top" shows through models
//   order="0"        within a layer, higher is drawn later
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class Node;

enum class Layer { Ground, Air, Top };

struct Brush {
  static constexpr float alpha = 1, glow = 0.6f, add = 0;

  /// A texture is a place in this list.
  static const std::vector<std::filesystem::path>& TextureFiles();
  /// Throws when there is no such texture.
  static int TextureNamed(std::string_view name);
  /// Changes what the element mentions.
  void Read(const Node& node);

  int texture = TextureNamed("glow");
  float cover = glow;  ///< How much it hides of what is behind it.
  Layer layer = Layer::Air;
  int order = 0;
};

}  // namespace engine
