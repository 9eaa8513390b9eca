// Makes the world's audio sources heard. Optional: the game is the same without it.
// It must not outlive the world. A missing device or soundfont is silence, not an error.
#pragma once

#include <memory>

namespace engine {

class World;

class AudioOutput {
 public:
  explicit AudioOutput(World& world);
  ~AudioOutput();

 private:
  class Device;
  std::unique_ptr<Device> _device;
};

}  // namespace engine
