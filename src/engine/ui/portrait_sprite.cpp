#include "engine/ui/portrait_sprite.h"

#include "engine/scene/object.h"

namespace engine::ui {

Sprite PortraitSprite(std::string name, std::function<ObjectRef()> subject, const PortraitStyle& style) {
  const auto draw = [subject = std::move(subject), style](glm::ivec2 pixels) {
    PortraitStyle sized = style;
    sized.pixels = glm::max(pixels, 1);
    return RenderPortrait(*subject(), sized);
  };
  return Sprite::Generated(std::move(name), draw, Vec2{style.pixels});
}

}  // namespace engine::ui
