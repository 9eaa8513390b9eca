/*
 * Draws glyphs and sprites when they are first asked for and packs them into shared pages,
 * remembering the place of each. Glyph and Picture look in their maps and on a miss call Add,
 * which finds a shelf, writes the pixels with a border and returns the uv box; large and costly
 * sprites get textures of their own. Pages, shelves and maps refer to one another, so EmptyPages
 * clears them together. Tidy has to run between pictures, as it renews the costly allowance and
 * advances the number that ages loose textures.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/ui/sprite_source.h"

namespace engine::ui {
namespace {

/// Half of this on a small screen.
constexpr int pageSide = 2048;
/// A picture is large when it would take more than this share of a page.
constexpr int largeShare = 8;
constexpr int channels = 4;
// The white square in the corner of each page. White aims at its middle, 2 pixels in, so that
// filtering meets only white.
constexpr int whiteSide = 4;
constexpr int shelfStep = 8;
/// The pages are emptied when the first is this full, which costs less than another page.
constexpr float crowdedShare = 0.85f;
/// But only after this much more than one picture needed, so that a crowded screen is not drawn anew every time.
constexpr float spareShare = 0.3f;

int Area(glm::ivec2 size) { return size.x * size.y; }

// At most 1536 of 2048 pixels a side. With the border, the rounding of the shelf and the white
// rows added, such a picture still fits on an empty page.
bool FitsWell(glm::ivec2 size, glm::ivec2 page) { return glm::all(glm::lessThanEqual(size, page * 3 / 4)); }

/// Sizes are rounded up, so that a picture that grows smoothly is drawn only now and then.
glm::ivec2 SizeToDraw(const SpriteSource& sprite, Vec2 pixels) {
  if (sprite.isCostly) {
    constexpr int leastPixels = 128;
    const Vec2 shape = sprite.size / std::max(sprite.size.x, sprite.size.y);
    const int longest = std::clamp(static_cast<int>(std::max(pixels.x, pixels.y)), leastPixels, sprite.mostPixels);
    // The step is half the power of two at or below the length: 300 gives 256, a step of 128 and
    // so 384. Lengths run 128, 192, 256, 384, 512, which keeps costly redraws rare.
    const int step = std::bit_floor(static_cast<unsigned>(longest)) / 2;
    const int rounded = (longest + step - 1) / step * step;
    return glm::round(shape * static_cast<float>(rounded));
  }
  glm::ivec2 size = glm::round(glm::clamp(pixels, 1.0f, static_cast<float>(sprite.mostPixels)));
  if (sprite.IsSliced()) return size;
  constexpr unsigned stepsPerDoubling = 32;
  for (int axis = 0; axis < 2; ++axis) {
    // At most a 32nd of the side: 300 has a step of 8 and becomes 304. Below 64 the step is 1 and
    // nothing changes.
    const int step = std::max(1u, std::bit_floor(static_cast<unsigned>(size[axis])) / stepsPerDoubling);
    size[axis] = (size[axis] + step - 1) / step * step;
  }
  return size;
}

/// With its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap result{.size = bitmap.size + 2};
  result.pixels.reserve(result.size.x * result.size.y * channels);
  for (int y = -1; y <= bitmap.size.y; ++y) {
    // Rows -1 and size.y clamp to the first and last, which repeats them. The bitmap must have
    // pixels, which Add checks.
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x * channels;
    const auto end = row + bitmap.size.x * channels;
    result.pixels.insert(result.pixels.end(), row, row + channels);
    result.pixels.insert(result.pixels.end(), row, end);
    result.pixels.insert(result.pixels.end(), end - channels, end);
  }
  return result;
}

Bitmap Draw(const SpriteSource& sprite, glm::ivec2 size, Tone tone) {
  Bitmap bitmap = sprite.draw(size);
  if (tone == Tone::Plain) return bitmap;
  constexpr float gain = 1.12f;
  constexpr float lift = 10;
  for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += channels) {
    const Vec3 color{pixel[0], pixel[1], pixel[2]};
    const Vec3 toned = tone == Tone::Grey ? Desaturated(color) : glm::min(color * gain + lift, 255.0f);
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(toned[channel]);
  }
  return bitmap;
}

/// Marks what of `bitmap` the region of a sliced picture that stretches, or else the whole, covers: with the pixel
/// around it that filtering reaches.
void Cover(const SpriteSource& sprite, const Bitmap& bitmap, Region& region) {
  if (bitmap.pixels.empty()) return;
  glm::ivec2 first{0};
  glm::ivec2 end = bitmap.size;
  if (sprite.IsSliced()) {
    const Vec2 scale = Vec2{bitmap.size} / sprite.size;
    // Rows run down from the top.
    const Vec2 topLeft = Vec2{sprite.slice.left, sprite.slice.top} * scale;
    const Vec2 bottomRight = (sprite.size - Vec2{sprite.slice.right, sprite.slice.bottom}) * scale;
    first = glm::max(glm::ivec2{glm::floor(topLeft)} - 1, 0);
    end = glm::min(glm::ivec2{glm::ceil(bottomRight)} + 1, bitmap.size);
  }
  // Both hold until a pixel disproves them, but a range without pixels claims neither.
  region.isClear = region.isOpaque = first.x < end.x && first.y < end.y;
  for (int y = first.y; y < end.y; ++y) {
    for (auto pixel = bitmap.pixels.begin() + (y * bitmap.size.x + first.x) * channels,
              rowEnd = pixel + (end.x - first.x) * channels;
         pixel != rowEnd; pixel += channels) {
      region.isClear = region.isClear && !(pixel[0] | pixel[1] | pixel[2] | pixel[3]);
      region.isOpaque = region.isOpaque && pixel[3] == 255;
    }
    if (!region.isClear && !region.isOpaque) return;
  }
}

}  // namespace

Vec3 Desaturated(Vec3 color) {
  constexpr float kept = 0.15f;
  return glm::mix(Vec3{glm::dot(color, Vec3{0.3f, 0.59f, 0.11f})}, color, kept);
}

void Atlas::Tidy(float pixelsPerUnit, int mostCostlySprites) {
  // Zero means not yet measured: this is the fill after the first picture since the pages were
  // emptied. If that took 0.7 pages the limit below is 1.0; if 0.3, it is 0.85.
  if (_pagesOfFirstPicture == 0) _pagesOfFirstPicture = PagesFilled();
  if (PagesFilled() > std::max(crowdedShare, _pagesOfFirstPicture + spareShare)) EmptyPages();
  // This resets every field and drops the loose textures too, so the new scale and allowance are
  // stored after it.
  if (pixelsPerUnit != _pixelsPerUnit) *this = {};
  _pixelsPerUnit = pixelsPerUnit;
  _costlyAllowed = mostCostlySprites;
  // Before the number advances, so that what the last picture showed does not count as stale.
  DropStalePictures();
  ++_pictureNumber;
}

void Atlas::MakeRoom() {
  if (PagesFilled() > 0.5f) EmptyPages();
}

float Atlas::PagesFilled() const {
  if (_shelves.empty()) return 0;
  return static_cast<float>(_pages.size() - 1) + static_cast<float>(_usedRows) / static_cast<float>(PageSize().y);
}

void Atlas::EmptyPages() {
  // Callers come only when a shelf is in use, so there is a first page to keep, with its white
  // corner. Resizing an empty list would add a null page.
  _pages.resize(1);
  _usedRows = whiteSide;
  _pagesOfFirstPicture = 0;
  _shelves.clear();
  _glyphs.clear();
  _pictures.clear();
}

void Atlas::DropStalePictures() {
  int staleArea = 0;
  for (const auto& [key, loose] : _loose) {
    if (loose.lastShown < _pictureNumber) staleArea += Area(loose.texture->Size());
  }
  // Those that are not on the screen may take as much memory as a page.
  while (staleArea > Area(PageSize())) {
    // While any stale area is left the oldest is itself stale, so nothing that the last picture
    // showed is dropped.
    const auto oldest = std::ranges::min_element(_loose, {}, [](const auto& entry) { return entry.second.lastShown; });
    staleArea -= Area(oldest->second.texture->Size());
    _loose.erase(oldest);
  }
}

const Region& Atlas::Glyph(const Font& font, char32_t character, GlyphOptions options) {
  // A character takes 21 bits, and each measure 12, in sixths of a pixel.
  std::uint64_t look = character << 1 | options.slanted;
  for (const float measure : {options.pixels, options.outline, options.shift}) {
    // 22 bits and three times 12 make 58, which fits in 64. A measure of 20 pixels is stored as
    // 120.
    look = look << 12 ^ static_cast<std::uint64_t>(std::lround(measure * 6));
  }
  const auto [entry, isNew] = _glyphs.try_emplace({&font, look});
  if (isNew) {
    const GlyphBitmap glyph = font.Draw(character, options);
    const Vec2 corner = glyph.corner;
    const Vec2 size = glyph.bitmap.size;
    entry->second = Add(glyph.bitmap);
    // Set after Add, which replaces the whole region. The corner is the top left with y upwards:
    // (1, 10) and a size of 8×12 give (1, -2) to (9, 10).
    entry->second.pixels = {{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}};
  }
  return entry->second;
}

Region Atlas::Picture(const SpriteSource& sprite, Vec2 pixels, Tone tone) {
  const glm::ivec2 size = SizeToDraw(sprite, pixels);
  // An eighth of a 2048 page is 524288 pixels. A strip of 1600×10 is far below that but too long
  // for a page, so it is loose too.
  const bool isLarge = Area(size) > Area(PageSize()) / largeShare || !FitsWell(size, PageSize());
  if (isLarge || sprite.isCostly) return LoosePicture(sprite, size, tone);
  const auto [entry, isNew] = _pictures[sprite.name].try_emplace({size.x, size.y, tone});
  if (isNew) {
    const Bitmap bitmap = Draw(sprite, size, tone);
    entry->second = Add(bitmap);
    Cover(sprite, bitmap, entry->second);
  }
  return entry->second;
}

Region Atlas::LoosePicture(const SpriteSource& sprite, glm::ivec2 size, Tone tone) {
  const LooseKey key{sprite.name, size.x, size.y, tone};
  auto entry = _loose.find(key);
  if (entry == _loose.end()) {
    // Only a miss uses up the allowance. A refused sprite is not stored, so a later picture can
    // ask for it again.
    if (sprite.isCostly && _costlyAllowed-- <= 0) return {};
    Bitmap bitmap = Draw(sprite, size, tone);
    Region cover;
    Cover(sprite, bitmap, cover);
    entry =
        _loose.emplace(key, Loose{std::make_unique<Texture>(std::move(bitmap)), cover.isClear, cover.isOpaque}).first;
  }
  Loose& loose = entry->second;
  loose.lastShown = _pictureNumber;
  if (Area(loose.texture->Size()) == 0) return {};
  return {.texture = loose.texture.get(), .uv = {{0, 1}, {1, 0}}, .isClear = loose.isClear, .isOpaque = loose.isOpaque};
}

// Staying on the page last used avoids a change of texture; a null or loose one falls back to the
// first page.
Region Atlas::White(Texture* lastUsed) {
  if (_pages.empty()) AddPage();
  const bool isPage = std::ranges::find(_pages, lastUsed, &std::unique_ptr<Texture>::get) != _pages.end();
  const Vec2 middle = whiteSide / 2.0f / Vec2{PageSize()};
  return {.texture = isPage ? lastUsed : _pages.front().get(), .uv = {middle, middle}, .isOpaque = true};
}

glm::ivec2 Atlas::PageSize() const { return glm::ivec2{_pixelsPerUnit < 0.75f ? pageSide / 2 : pageSide}; }

Region Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  const glm::ivec2 page = PageSize();
  if (!FitsWell(bitmap.size, page)) throw std::runtime_error("A picture is too large for the UI");
  Shelf& shelf = ShelfFor(bitmap.size + 2);
  shelf.page->Write(shelf.free, Bordered(bitmap));
  // The border is left out of the uv: 30×20 pixels at (0, 4) take up 32×22, but the uv runs from
  // (1, 5) to (31, 25), divided by the page.
  const Vec2 topLeft = Vec2{shelf.free + 1} / Vec2{page};
  const Vec2 bottomRight = Vec2{shelf.free + 1 + bitmap.size} / Vec2{page};
  shelf.free.x += bitmap.size.x + 2;
  return {shelf.page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : _shelves) {
    // A height of 22 is rounded to 24 and accepts shelves of 24 to 36, so that low pictures do not
    // use up high shelves.
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.free.x + size.x <= PageSize().x) return shelf;
  }
  // Only the last page gets new shelves, and its remaining rows are given up when another is
  // added. The returned reference holds until the next shelf is added.
  if (_pages.empty() || _usedRows + height > PageSize().y) AddPage();
  _shelves.push_back({_pages.back().get(), {0, _usedRows}, height});
  _usedRows += height;
  return _shelves.back();
}

void Atlas::AddPage() {
  const glm::ivec2 white{whiteSide};
  _pages.push_back(std::make_unique<Texture>(PageSize()));
  _pages.back()->Write({0, 0}, {white, std::vector<std::uint8_t>(Area(white) * channels, 255)});
  _usedRows = whiteSide;
}

}  // namespace engine::ui
