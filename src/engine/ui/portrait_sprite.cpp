// Portraits as sprites, drawn when they are first shown and at the size they then have:
//   "portrait:heroes/honor_guard"   the bust of the first <object> in that file, on a gradient that suits it
//   "figure:creatures/bat"          the whole of it
// After the file may come "clear" for no gradient, or the gradient's inner and outer colour.
#include "engine/data/document.h"
#include "engine/render/portrait.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
namespace {

Bitmap DrawPortrait(const std::string& file, const PortraitStyle& style) {
  const Node root = LoadDocument(file + ".xml");
  const bool isSitter = root.Element() == "object" || root.Element() == "model";
  const ObjectRef sitter = World::Current().AddTemplate(isSitter ? root : root.Child("object"));
  // Its meshes take more memory than its picture.
  sitter->Destroy();
  return RenderPortrait(*sitter, style);
}

std::optional<Sprite> FindPortrait(std::string_view scheme, std::string_view rest, Framing framing) {
  const std::vector<std::string_view> words = Split(rest);
  if (words.empty()) return std::nullopt;
  const std::string file(words[0]);
  PortraitStyle style{.framing = framing, .matched = words.size() == 1};
  const bool clear = words.size() == 2 && words[1] == "clear";
  const bool colored = words.size() == 3 && Parse(words[1], style.inner) && Parse(words[2], style.outer);
  if (!(style.matched || clear || colored) || !std::filesystem::exists(DataFolder() / (file + ".xml"))) {
    return std::nullopt;
  }
  return Sprite::Generated(std::string(scheme).append(":").append(rest), [file, style](glm::ivec2 pixels) mutable {
    style.pixels = glm::max(pixels, 1);
    return DrawPortrait(file, style);
  });
}

const RegisterSpriteScheme bustRegistration("portrait", [](std::string_view rest) {
  return FindPortrait("portrait", rest, Framing::Bust);
});
const RegisterSpriteScheme figureRegistration("figure", [](std::string_view rest) {
  return FindPortrait("figure", rest, Framing::Figure);
});

}  // namespace
}  // namespace engine::ui
