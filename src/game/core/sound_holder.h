// Hands the sound service its clips: <sound-holder name="SoundHolder" music="music" effects="sounds"/> under "Canvas"
// of the first scene. The attributes name folders of the data folder.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/core/engine_types.h"

namespace game {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

class SoundHolderComponent final : public Component {
 public:
  explicit SoundHolderComponent(std::vector<ClipPtr> music = {}, std::vector<ClipPtr> effects = {})
      : _music(std::move(music)), _effects(std::move(effects)) {}

  const std::vector<ClipPtr>& GetLevelMusic() const { return _music; }
  const std::vector<ClipPtr>& GetLevelSFx() const { return _effects; }

  void Load(const Node& node) override;

 private:
  std::vector<ClipPtr> _music;
  std::vector<ClipPtr> _effects;
};

}  // namespace game
