// The textures that glyphs and sprites share, so that a screen takes few draw calls. Filled as things are painted.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/rect.h"

namespace engine::ui {

struct SpriteSource;

/// A part of a texture. It is good until the atlas is next tidied.
struct Region {
  Texture* texture = nullptr;  ///< Null when there is nothing to draw.
  Box uv;                      ///< `min` is the picture's bottom left.
  Box pixels;                  ///< For a glyph: its place from the pen.
  /// Of a sliced picture, the part that stretches; of another, the whole: nothing shows there, or nothing behind it.
  bool isClear = false;
  bool isOpaque = false;
};

/// A tint can only darken, so these looks need pictures of their own.
enum class Tone { Plain, Grey, Bright };

/// The look of what is disabled.
Vec3 Desaturated(Vec3 color);

class Atlas {
 public:
  /// Before each picture: starts afresh when the screen's scale has changed or too much has gathered.
  void Tidy(float pixelsPerUnit, int mostCostlySprites);
  /// For a new scene: empties the pages if they are more than half full, so that it needs no further one.
  void MakeRoom();

  const Region& Glyph(const Font& font, char32_t character, GlyphOptions options);
  /// With about that many pixels. Nothing for a new costly sprite when this picture has had its share of them.
  Region Picture(const SpriteSource& sprite, Vec2 pixels, Tone tone);
  /// Every page has some; this is that of `lastUsed`, if that is a page.
  Region White(Texture* lastUsed);

 private:
  /// A strip of a page that is filled from the left.
  struct Shelf {
    Texture* page;
    glm::ivec2 free;
    int height;
  };

  /// A large or costly picture. It has a texture to itself, so that it can be dropped by itself.
  struct Loose {
    std::unique_ptr<Texture> texture;
    bool isClear = false;
    bool isOpaque = false;
    int lastShown = 0;
  };

  /// The sprite's name, width, height and tone.
  using LooseKey = std::tuple<std::string, int, int, Tone>;

  struct GlyphKey {
    const Font* font;
    std::uint64_t look;

    bool operator==(const GlyphKey&) const = default;
  };

  struct GlyphHash {
    std::size_t operator()(const GlyphKey& key) const { return std::hash<const Font*>()(key.font) ^ key.look; }
  };

  glm::ivec2 PageSize() const;
  float PagesFilled() const;
  void EmptyPages();
  Region LoosePicture(const SpriteSource& sprite, glm::ivec2 size, Tone tone);
  void DropStalePictures();
  Region Add(const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);
  void AddPage();

  std::vector<std::unique_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
  int _usedRows = 0;  ///< Of the last page.
  float _pagesOfFirstPicture = 0;
  int _pictureNumber = 0;
  int _costlyAllowed = 0;  ///< In the rest of this picture.
  float _pixelsPerUnit = 0;
  std::unordered_map<GlyphKey, Region, GlyphHash> _glyphs;
  std::unordered_map<std::string, std::map<std::tuple<int, int, Tone>, Region>> _pictures;
  std::map<LooseKey, Loose> _loose;
};

}  // namespace engine::ui
