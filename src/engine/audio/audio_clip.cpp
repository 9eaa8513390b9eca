#include "engine/audio/audio_clip.h"

namespace engine {

// STAND-IN until the recipes and scores can be read.
const std::vector<std::shared_ptr<const AudioClip>>& AudioClip::LoadAll(std::string_view) {
  static const std::vector<std::shared_ptr<const AudioClip>> none;
  return none;
}

}  // namespace engine
