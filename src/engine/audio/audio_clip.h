// A sound effect or a piece of music from the data folder. Immutable and shared; made audible when first heard.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Every clip of a folder, "sounds" or "music", loaded once.
  static const std::vector<std::shared_ptr<const AudioClip>>& LoadAll(std::string_view folder);

  AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
  virtual ~AudioClip() = default;

  const std::string& Name() const { return _name; }
  /// In seconds.
  float Length() const { return _length; }

 private:
  std::string _name;
  float _length;
};

}  // namespace engine
