// Animation data: clips, and the set of clips and transitions that an animator plays. Immutable once loaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/easing.h"
#include "engine/base/math.h"

namespace engine {

class Node;

/// A value over time, written "0: 1 2 3; 40%: 4 5 6 out; 1.5: #FF0000": a time in seconds or in percent of the
/// clip, a value, and how to ease into it (in-out unless named).
class Curve {
 public:
  /// Empty when the attribute is not there.
  static Curve Read(const Node& node, std::string_view attribute, float clipLength);

  bool IsEmpty() const { return _keys.empty(); }
  /// The ends hold beyond the keys; an empty curve gives `rest`.
  Vec4 At(float time, Vec4 rest = {}) const;

 private:
  struct Key {
    float time;
    Vec4 value;
    Ease ease;
  };

  std::vector<Key> _keys;
};

/// A small number that stands for the name of a bone in every clip and model, so that posing compares no text.
std::size_t BoneId(const std::string& name);

struct Clip {
  struct Event {
    float time;
    std::string name;
  };

  /// Moves a bone from its rest pose. Sampled only when the model is drawn.
  struct BoneTrack {
    std::size_t bone;  ///< Its BoneId.
    Curve position;
    Curve rotation;
    Curve scale;
    int cycles;  ///< How often the keys play in one run of the clip.
  };

  /// Sets a property of the object at a path from the animator, in every frame.
  struct PropertyTrack {
    std::string path;
    std::string property;
    Curve curve;
  };

  std::string name;
  float length = 1;
  bool loops = false;
  float fade = 0.1f;  ///< Seconds in which this clip takes over from the one before.
  int next = -1;      ///< The clip that follows this one's end; without one it holds its last pose.
  std::vector<Event> events;
  std::vector<BoneTrack> bones;
  std::vector<PropertyTrack> properties;
};

/// Each clip is a state, and the trigger of the same name leads to it from any other.
struct AnimationSet {
  /// Taken while a boolean or integer parameter has (or has not) a value.
  struct Transition {
    int from;  ///< -1 for any other clip.
    int to;
    int parameter;
    int value;
    bool equal;
  };

  /// Reads the <clip> and <transition> children of `node`. The first clip is the one to start in.
  static std::shared_ptr<const AnimationSet> Read(const Node& node);
  /// The set in animations/NAME.xml, loaded once.
  static std::shared_ptr<const AnimationSet> Load(const std::string& name);

  /// -1 when there is none.
  int ClipIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;

  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::vector<std::string> parameters;
};

}  // namespace engine
