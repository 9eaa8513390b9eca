// Plays clips on an object: raises their events, sets their properties, and tells a model how to pose.
// <animator set="humanoid"/> plays a shared set; <clip> and <transition> children make one of its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Switching the object off puts the animator back into its first clip, with every parameter cleared.
class Animator final : public Component {
 public:
  struct Playhead {
    const Clip* clip = nullptr;
    float time = 0;
  };

  /// Leads to the clip of this name at the next step. Stays set until then, or until it is reset.
  void SetTrigger(std::string_view clip);
  void ResetTrigger(std::string_view clip);
  /// A parameter that no transition asks about is ignored.
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
  void SetInteger(std::string_view parameter, int value);

  /// Starts a clip now, cancelling the old one's remaining events. A looping clip that is playing goes on.
  void Play(std::string_view clip);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Null when there is none.
  const Clip* FindClip(std::string_view name) const;
  /// The clip that a set trigger leads to, or that one has led to and is still playing; otherwise null.
  const Clip* NextClip() const;
  const AnimationSet& Set() const { return *_set; }

  // The pose is Previous() blended towards Current() by Blend(), which is 1 outside a cross-fade.
  Playhead Current() const { return _current; }
  Playhead Previous() const { return _previous; }
  float Blend() const;

  void Load(const Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;

  void Advance(float seconds);
  void TakeTransition();
  void RaiseEvents(float until);
  void ApplyProperties();
  void Enter(int clip);
  int IndexOf(std::string_view clip) const;
  int CurrentIndex() const { return static_cast<int>(_current.clip - _set->clips.data()); }

  std::shared_ptr<const AnimationSet> _set;
  std::vector<int> _triggers;
  std::vector<int> _parameters;
  Playhead _current;
  Playhead _previous;
  float _fadeTime = 0;
  float _speed = 1;
  std::size_t _nextEvent = 0;
  unsigned _entries = 0;  ///< Rises with every clip entered, so that a step notices when an event changed the clip.
  bool _triggered = false;
  bool _finished = false;
};

/// The world's running animators, in the order in which they were switched on.
class Animators {
 public:
  void Add(Animator& animator);
  void Advance();

 private:
  std::vector<Handle<Animator>> _running;
};

}  // namespace engine
