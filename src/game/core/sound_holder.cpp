/*
 * Loads two folders of clips named by the node's attributes and keeps them for SoundManager::Init,
 * which sorts them by code.
 */
#include "game/core/sound_holder.h"

#include "engine/scene/scene_builder.h"

namespace game {
namespace {
const RegisterComponent<SoundHolderComponent> registration("sound-holder");
}

void SoundHolderComponent::Load(const Node& node) {
  _music = engine::AudioClip::LoadAll(node.Get("music"));
  _effects = engine::AudioClip::LoadAll(node.Get("effects"));
}

}  // namespace game
