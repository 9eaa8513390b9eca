// Portraits as sprites, drawn when they are first shown and at the size they then have.
#pragma once

#include <string>

#include "engine/render/portrait.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// Sprites of one name are one picture, so the name must tell subjects and styles apart. Of the style's pixels only
/// their proportion counts. `subject` is asked for whenever the picture is drawn, perhaps in a later world.
Sprite PortraitSprite(std::string name, std::function<ObjectRef()> subject, const PortraitStyle& style = {});

}  // namespace engine::ui
