/*
 * Keeps a component on the world's running list while it is switched on, counts its age from then,
 * and lets animation tracks change a colour.
 */
#include "engine/render/drawable.h"

#include "engine/scene/world.h"

namespace engine {

void Drawable::OnEnable() {
  ResetAge();
  World::Current().System<Drawables>().running.push_back(this);
}

void Drawable::OnDisable() { std::erase(World::Current().System<Drawables>().running, this); }

void Drawable::ResetAge() { _switchedOnAt = Time::Now(); }

float Drawable::Age() const { return static_cast<float>(Time::Now() - _switchedOnAt); }

bool AnimateColor(Color& color, std::string_view property, Vec4 value) {
  // This replaces the alpha as well.
  if (property == "color") color = Color::From(value);
  if (property == "alpha") color.a = value.x;
  return property == "color" || property == "alpha";
}

}  // namespace engine
