#include "game/core/utilites.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/i_debug_manager.h"
#include "game/core/mm.h"

namespace game::Utilites {

ObjectRef Find(std::string_view name, bool isWorldCanvas) {
  return World::Current().Root().Get(isWorldCanvas ? "CanvasGlobe" : "Canvas")->Get(name);
}

ObjectRef CreateObject(const Object& original, const ObjectRef& parent, Vec3 position) {
  ObjectRef copy = original.Clone(parent);
  copy->SetLocalPosition(position);
  return copy;
}

void SetFont(ui::Text& text, Fonts fontType) {
  text.SetFont(fontType == Fonts::Acme ? ui::FontFamily::Body : ui::FontFamily::Serif);
}

const std::vector<std::shared_ptr<const engine::AudioClip>>& GetAllSoundsInFolder(std::string_view folderName) {
  return engine::AudioClip::LoadAll(folderName);
}

bool isTablet() {
  constexpr float largestPhoneInches = 6;
  const float inches = glm::length(Vec2{Input::Current().ScreenPixels()}) / engine::ScreenDpi();
  MM::DebugManager().Log(fmt::format("Getting device inches: {}", inches));
  return inches > largestPhoneInches;
}

}  // namespace game::Utilites
