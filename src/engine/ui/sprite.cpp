/*
 * Turns names into pictures. Sprite::Find sends a name with a colon to the finder registered for
 * the part before it, and other names to a library that looks among the definitions first and then
 * for a file, and keeps what it finds. A Sprite is a shared pointer to a constant source, so
 * copies share one way of drawing.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/document.h"
#include "engine/ui/icon_set.h"
#include "engine/ui/sprite_art.h"

namespace engine::ui {
namespace {

constexpr std::string_view spriteFolder = "ui/sprites";
constexpr Color iconOutline{0.05f, 0.06f, 0.1f, 0.9f};

// A local static, so that the map exists as soon as the first registration runs, whichever source
// file that stands in.
auto& Schemes() {
  static std::map<std::string, RegisterSpriteScheme::Finder, std::less<>> schemes;
  return schemes;
}

/// "NAME", or "NAME #top #bottom".
std::optional<Sprite> FindIcon(std::string_view text) {
  const std::vector<std::string_view> words = Split(text);
  if (words.empty() || words.size() > 3 || FindIconPath(words[0]).empty()) return {};
  IconStyle style;
  if (words.size() > 1) {
    // With a single colour, words[1] and words.back() are the same word, so the icon is painted
    // evenly.
    if (!engine::Parse(words[1], style.top) || !engine::Parse(words.back(), style.bottom)) return {};
    style.outline = iconOutline;
  }
  return Sprite::Icon(words[0], style);
}

const RegisterSpriteScheme iconRegistration("icon", FindIcon);

}  // namespace

/// The sprites of the data folder. They never change, so they are kept for the life of the process.
class SpriteLibrary {
 public:
  static SpriteLibrary& Instance() {
    static SpriteLibrary library;
    return library;
  }

  std::optional<Sprite> Find(std::string_view name) {
    // The flag is set before reading because a definition may name another sprite and so come back
    // here. Such a lookup sees the definitions added so far; a name defined further down is only
    // looked for as a file.
    if (!std::exchange(definitionsRead, true)) ReadDefinitions();
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    const std::filesystem::path file = FileOf(name);
    // A miss is not remembered, so the next call for that name asks the disk again.
    if (name.find("..") != name.npos || !std::filesystem::is_regular_file(file)) return {};
    return Add(std::string(name), FileArt(file, {}));
  }

 private:
  static std::filesystem::path FileOf(std::string_view name) {
    if (name.ends_with(".svg") || name.ends_with(".png")) return DataFolder() / name;
    return DataFolder() / spriteFolder / fmt::format("{}.svg", name);
  }

  Sprite Add(const std::string& name, SpriteSource source) {
    // Replaces any name the source brought along. A "same-as" copy or an icon thus goes by the
    // name it was defined with, and does not equal its original, since equality compares names.
    source.name = name;
    return sprites[name] = Sprite(std::move(source));
  }

  void ReadDefinitions() {
    for (const std::string& file : ListDataFiles(spriteFolder)) {
      ReadDocument(fmt::format("{}/{}.xml", spriteFolder, file), "sprites", [&](const Node& root) {
        for (const Node* node : root.Children("sprite")) {
          const std::string name = node->Get("name");
          // Add would overwrite the earlier sprite without a word.
          if (sprites.contains(name)) node->Fail(fmt::format("there is a sprite {} already", name));
          Add(name, ReadDefinition(*node));
        }
      });
    }
  }

  static SpriteSource ReadDefinition(const Node& node) {
    if (node.Has("icon")) return ReadIcon(node);
    if (!node.Has("same-as")) return ReadVariant(node);
    const Sprite original = node.Get<Sprite>("same-as");
    if (!original) node.Fail("same-as names no sprite");
    return *original.Source();
  }

  static SpriteSource ReadIcon(const Node& node) {
    const std::string icon = node.Get("icon");
    if (FindIconPath(icon).empty()) node.Fail(fmt::format("there is no icon {}", icon));
    IconStyle style;
    node.Read("top", style.top);
    // A "top" alone gives an even colour.
    style.bottom = node.Get("bottom", style.top);
    // The dark outline comes with a given "top"; a plain white icon keeps the transparent default
    // unless "outline" is set.
    style.outline = node.Get("outline", node.Has("top") ? iconOutline : style.outline);
    // Read as a sprite so that the name is looked up here, though only the name is kept; IconArt
    // finds the sprite again.
    style.frame = node.Get("frame", Sprite()).Name();
    node.Read("frame-color", style.frameColor);
    node.Read("scale", style.scale);
    return IconArt(icon, style);
  }

  static SpriteSource ReadVariant(const Node& node) {
    const std::filesystem::path file = FileOf(node.Get("file"));
    if (!std::filesystem::is_regular_file(file)) node.Fail(fmt::format("there is no file {}", file.string()));
    const auto from = node.Get("swap", std::vector<std::string>{});
    const auto to = node.Get("for", std::vector<std::string>{});
    if (from.size() != to.size()) node.Fail("swap and for must list equally many colours");
    ColorSwaps swaps;
    for (std::size_t i = 0; i < from.size(); ++i) swaps.emplace_back(from[i], to[i]);
    return FileArt(file, swaps);
  }

  std::map<std::string, Sprite, std::less<>> sprites;
  bool definitionsRead = false;
};

RegisterSpriteScheme::RegisterSpriteScheme(std::string_view scheme, Finder finder) {
  Schemes().emplace(scheme, finder);
}

Sprite::Sprite(SpriteSource source) : _source(std::make_shared<const SpriteSource>(std::move(source))) {}

std::optional<Sprite> Sprite::Find(std::string_view name) {
  const std::size_t colon = name.find(':');
  if (colon == name.npos) return SpriteLibrary::Instance().Find(name);
  const auto scheme = Schemes().find(name.substr(0, colon));
  // An unknown scheme finds nothing; the library is not asked.
  return scheme == Schemes().end() ? std::nullopt : scheme->second(name.substr(colon + 1));
}

Sprite Sprite::Named(std::string_view name) {
  if (auto sprite = Find(name)) return *sprite;
  throw std::runtime_error(fmt::format("There is no sprite {}", name));
}

Sprite Sprite::Icon(std::string_view icon, const IconStyle& style) { return Sprite(IconArt(icon, style)); }

Sprite Sprite::Generated(std::string name, Generator generator, Vec2 shape) {
  constexpr int mostPixels = 512;
  return Sprite({.name = std::move(name),
                 .draw = std::move(generator),
                 .size = shape,
                 .isCostly = true,
                 .mostPixels = mostPixels});
}

const std::string& Sprite::Name() const {
  // Static because a reference is returned. All sprites without a picture share this name and so
  // are equal.
  static const std::string none;
  return _source ? _source->name : none;
}

bool Parse(std::string_view text, Sprite& sprite) {
  // Empty text succeeds with an empty sprite, while an unknown name fails and leaves `sprite` as
  // it was.
  const auto found = text.empty() ? Sprite() : Sprite::Find(text);
  if (found) sprite = *found;
  return found.has_value();
}

}  // namespace engine::ui
