// Names a picture. Cheap to copy and to make: nothing is drawn until it is painted, at the size it then has.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {
struct Bitmap;
}

namespace engine::ui {

struct SpriteSource;

struct IconStyle {
  Color top;
  Color bottom;
  Color outline{0, 0, 0, 0};
  std::string frame;  ///< A sprite to draw under the icon, such as "icon-frame".
  Color frameColor;
  float scale = 0.7f;  ///< Of the icon within a frame.
};

class Sprite {
 public:
  /// Draws the picture at about the size asked for. An empty bitmap means none.
  using Generator = std::function<Bitmap(glm::ivec2 pixels)>;

  /// No picture: an image shows it as a plain rectangle.
  Sprite() = default;

  /// Throws for a name that is none of these:
  ///   "NAME"         a <sprite> in one of data/ui/sprites/*.xml, or else data/ui/sprites/NAME.svg
  ///   "a/b.svg"      an SVG or PNG file in the data folder
  ///   "icon:NAME"    a white icon of the icon set; "icon:NAME #top #bottom" with a gradient and a dark outline
  ///   "SCHEME:REST"  whatever a RegisterSpriteScheme makes of REST
  static Sprite Named(std::string_view name);
  static std::optional<Sprite> Find(std::string_view name);
  static Sprite Icon(std::string_view icon, const IconStyle& style);
  /// Sprites of one name are one picture. `shape` is its width and height, in any unit.
  static Sprite Generated(std::string name, Generator generator, Vec2 shape = Vec2{1});

  explicit operator bool() const { return _source != nullptr; }
  /// Empty for no picture.
  const std::string& Name() const;
  const SpriteSource* Source() const { return _source.get(); }
  bool operator==(const Sprite& other) const { return Name() == other.Name(); }

 private:
  friend class SpriteLibrary;

  explicit Sprite(SpriteSource source);

  std::shared_ptr<const SpriteSource> _source;
};

/// For node.Get<Sprite>("icon"). An empty text is no picture.
bool Parse(std::string_view text, Sprite& sprite);

/// Lets data files name generated sprites: const RegisterSpriteScheme registration("portrait", FindPortrait);
struct RegisterSpriteScheme {
  using Finder = std::optional<Sprite> (*)(std::string_view rest);
  RegisterSpriteScheme(std::string_view scheme, Finder finder);
};

}  // namespace engine::ui
