/*
 * Steps the world's running animators, one clip each, and lets them pose their objects. Each
 * Animators::Advance calls Animator::Advance, which first takes a queued trigger or a matching
 * transition, then moves the clip's time, raises the events passed and last sets the animated
 * properties. Enter is the one way into another clip after loading. Event handlers and property
 * changes can call back into the animator and reach Enter in the middle of a step, so the step
 * compares _entries before and after such calls and stops working on a clip that was left.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const RegisterComponent<Animator> registration("animator");

void SetProperty(Object& object, std::string_view property, Vec4 value) {
  if (property == "position") return object.SetLocalPosition(Vec3{value});
  if (property == "rotation") return object.SetLocalRotation(Euler(Vec3{value}));
  if (property == "scale") return object.SetLocalScale(Vec3{value});
  // Curves hold only numbers, so a switch is on from 0.5 upwards: a key of 0.4 means off.
  if (property == "active") return object.SetActive(value.x >= 0.5f);
  for (const auto& component : object.Components()) {
    // The first component that accepts the property ends the search.
    if (component->Animate(property, value)) return;
  }
  throw std::runtime_error(fmt::format("{} has no property {} to animate", object.Path(), property));
}

}  // namespace

void Animator::Load(const Node& node) {
  _set = node.Has("set") ? AnimationSet::Load(node.Get("set")) : AnimationSet::Read(node);
  node.Read("speed", _speed);
  // Needs the set, since the transitions decide how many parameters there are. All start at 0.
  _parameters.resize(_set->parameters.size());
  _current = {&_set->clips.front()};
  for (const Clip& clip : _set->clips) {
    for (const Clip::PropertyTrack& track : clip.properties) {
      // Checked at load, so that a wrong path fails here and not in the middle of playing.
      if (!Owner().Find(track.path))
        node.Fail(fmt::format("the clip {} moves {}, which is not here", clip.name, track.path));
    }
  }
}

void Animator::OnEnable() { World::Current().System<Animators>().Add(*this); }

void Animator::OnDisable() {
  // Only a switched-off object resets. If just the component stops, clip and parameters stay as
  // they are.
  if (Owner().IsActive()) return;
  _triggers.clear();
  std::ranges::fill(_parameters, 0);
  Enter(0);
  // Must follow Enter, which may have kept the old clip as the one to fade from.
  _previous = {};
}

int Animator::IndexOf(std::string_view clip) const {
  const int index = _set->ClipIndex(clip);
  if (index < 0) throw std::runtime_error(fmt::format("{} has no clip {}", Owner().Path(), clip));
  return index;
}

void Animator::SetTrigger(std::string_view clip) {
  const int index = IndexOf(clip);
  if (std::ranges::find(_triggers, index) == _triggers.end()) _triggers.push_back(index);
}

void Animator::ResetTrigger(std::string_view clip) {
  std::erase_if(_triggers, [&](int index) { return _set->clips[index].name == clip; });
}

void Animator::SetInteger(std::string_view parameter, int value) {
  if (const int index = _set->ParameterIndex(parameter); index >= 0) _parameters[index] = value;
}

void Animator::Play(std::string_view clip) {
  // A clip that does not loop starts again even if it is the current one.
  if (!_current.clip->loops || _current.clip->name != clip) Enter(IndexOf(clip));
}

const Clip* Animator::FindClip(std::string_view name) const {
  const int index = _set->ClipIndex(name);
  return index < 0 ? nullptr : &_set->clips[index];
}

const Clip* Animator::NextClip() const {
  if (!_triggers.empty()) return &_set->clips[_triggers.front()];
  return _triggered ? _current.clip : nullptr;
}

float Animator::Blend() const {
  // A fade of 0 never reaches the division. With a fade of 0.1, the blend is 0.5 after 0.05
  // seconds.
  return _previous.clip && _fadeTime < _current.clip->fade ? _fadeTime / _current.clip->fade : 1;
}

void Animator::Enter(int clip) {
  // A clip that has hardly shown yet is skipped, or the pose would jump to it.
  if (Blend() >= 0.5f) _previous = _current;
  // Blend() above still needed the old clip and fade time, so both are replaced only now.
  _current = {&_set->clips[clip]};
  _fadeTime = 0;
  _nextEvent = 0;
  _triggered = _finished = false;
  ++_entries;
}

void Animator::TakeTransition() {
  if (!_triggers.empty()) {
    Enter(_triggers.front());
    _triggers.erase(_triggers.begin());
    // Enter has just cleared this flag, so it is set afterwards. Further triggers wait for later
    // steps.
    _triggered = true;
    return;
  }
  const int current = CurrentIndex();
  for (const AnimationSet::Transition& transition : _set->transitions) {
    // A transition from any clip does not lead to the clip already playing, or it would restart it
    // in every step while its condition holds.
    const bool leavesHere = transition.from < 0 ? transition.to != current : transition.from == current;
    if (leavesHere && (_parameters[transition.parameter] == transition.value) == transition.equal)
      return Enter(transition.to);
  }
}

void Animator::RaiseEvents(float until) {
  const unsigned entries = _entries;
  const std::vector<Clip::Event>& events = _current.clip->events;
  while (entries == _entries && _nextEvent < events.size() && Time::Reached(until, events[_nextEvent].time)) {
    // The index moves on before the handlers run. If one enters a clip, Enter's reset to 0 must
    // not be changed afterwards.
    const std::string& name = events[_nextEvent++].name;
    Owner().Notify([&](Component& component) { component.OnAnimationEvent(name); });
  }
}

void Animator::ApplyProperties() {
  // A copy, because setting a property can switch this object off and so replace _current during
  // the loop.
  const Playhead playhead = _current;
  for (const Clip::PropertyTrack& track : playhead.clip->properties) {
    SetProperty(*Owner().Get(track.path), track.property, track.curve.At(playhead.time));
  }
}

void Animator::Advance(float seconds) {
  TakeTransition();
  // The fade ignores _speed, and goes on after the clip has finished.
  _fadeTime += seconds;
  if (_finished) return;

  const unsigned entries = _entries;
  const Clip& clip = *_current.clip;
  _current.time += seconds * _speed;
  RaiseEvents(_current.time);
  // A long step can wrap several times: with length 0.5, a time of 1.2 becomes 0.7 and then 0.2,
  // raising the events of each run.
  while (entries == _entries && clip.loops && _current.time >= clip.length) {
    _current.time -= clip.length;
    _nextEvent = 0;
    RaiseEvents(_current.time);
  }
  if (entries != _entries) return;

  const bool ended = !clip.loops && Time::Reached(_current.time, clip.length);
  if (ended) _current.time = clip.length;
  ApplyProperties();
  // A property may have changed the clip too, and then the new clip must not be marked as
  // finished.
  if (!ended || entries != _entries) return;
  _finished = true;
  if (clip.next >= 0) Enter(clip.next);
}

void Animators::Add(Animator& animator) {
  if (std::ranges::find(_running, &animator, &Handle<Animator>::Pointer) == _running.end())
    _running.emplace_back(animator);
}

void Animators::Advance() {
  std::erase_if(_running, [](const Handle<Animator>& animator) { return !animator || !animator->IsRunning(); });
  World& world = World::Current();
  const float seconds = Time::Delta();
  // One that an event switches on gets its first step too, so that it is never drawn unposed.
  for (std::size_t i = 0; i < _running.size(); ++i) {
    // Looked up by index, because a step can call Add and make the vector reallocate.
    Animator& animator = *_running[i];
    if (animator.IsRunning()) world.Guard([&] { animator.Advance(seconds); });
  }
}

}  // namespace engine
