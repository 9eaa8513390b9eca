/*
 * Reads animation sets from document nodes and samples their curves. AnimationSet::Read takes the
 * clips first, then the names that link them, then the transitions, because a link may name a clip
 * written further down. Names become indices here, so that playing follows numbers, and what
 * cannot be resolved fails at its node. Bone numbers and loaded sets live in static tables shared
 * by all callers.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/data/document.h"

namespace engine {
namespace {

// Turns percent into seconds: "40%" of a 2 second clip gives 0.8. The range is left to the caller
// to check.
bool ParseTime(std::string_view text, float clipLength, float& time) {
  if (!text.ends_with('%')) return Parse(text, time);
  if (!Parse(text.substr(0, text.size() - 1), time)) return false;
  time *= clipLength / 100;
  return true;
}

bool ParseValue(const std::vector<std::string_view>& words, Vec4& value) {
  if (words.empty() || words.size() > 4) return false;
  // A single word is tried as a colour first, and as a number only if that does not work.
  if (Color color; words.size() == 1 && Parse(words[0], color)) {
    value = color.Rgba();
    return true;
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!Parse(words[i], value[static_cast<int>(i)])) return false;
  }
  // One number fills all four parts, so a scale of "2" is even on every axis. With two or three
  // numbers the rest keep what the caller put there.
  if (words.size() == 1) value = Vec4{value.x};
  return true;
}

Clip ReadClip(const Node& node) {
  Clip clip{.name = node.Get("name"), .length = node.Get<float>("length"), .loops = node.Get("loop", false)};
  // Looping subtracts the length until the time lies inside the clip, which would not end with a
  // length of 0.
  if (clip.length <= 0) node.Fail("a clip needs a length above 0");
  node.Read("fade", clip.fade);
  for (const Node* event : node.Children("event")) {
    float time = 0;
    if (!ParseTime(event->Get("at"), clip.length, time) || time < 0 || time > clip.length) {
      event->Fail("the event's time must lie inside the clip");
    }
    clip.events.push_back({time, event->Get("call")});
  }
  // Animator::RaiseEvents walks the events with one rising index, so they must be in order of
  // time. Events at the same time keep their order in the document.
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  for (const Node* bone : node.Children("bone")) {
    const auto curve = [&](std::string_view attribute) { return Curve::Read(*bone, attribute, clip.length); };
    clip.bones.push_back(
        {BoneId(bone->Get("name")), curve("position"), curve("rotation"), curve("scale"), bone->Get("cycles", 1)});
  }
  for (const Node* track : node.Children("track")) {
    clip.properties.push_back(
        {track->Get("path", std::string()), track->Get("property"), Curve::Read(*track, "keys", clip.length)});
    // A bone may lack a curve and keep its rest pose, but a property has no rest value to fall
    // back on.
    if (clip.properties.back().curve.IsEmpty()) track->Fail("a track needs keys");
  }
  return clip;
}

// A missing attribute gives -1, which means any clip for "from" and no clip for "next". An unknown
// name fails.
int ReadClipName(const AnimationSet& set, const Node& node, std::string_view attribute) {
  std::string name;
  if (!node.Read(attribute, name)) return -1;
  const int index = set.ClipIndex(name);
  if (index < 0) node.Fail(fmt::format("there is no clip {}", name));
  return index;
}

/// `when` is "Name", "!Name" or "Name=2".
void AddTransition(AnimationSet& set, const Node& node) {
  // The fields not named start as value 0 and equal false. A plain "Name" therefore holds while
  // the parameter is not 0, "!Name" while it is 0, and "Name=2" while it is 2.
  AnimationSet::Transition transition{.from = ReadClipName(set, node, "from"), .to = ReadClipName(set, node, "to")};
  if (transition.to < 0) node.Fail("a transition needs the attribute to");
  std::string name = node.Get("when");
  if (name.starts_with('!')) {
    name.erase(0, 1);
    transition.equal = true;
  } else if (const auto sign = name.find('='); sign != std::string::npos) {
    if (!Parse(std::string_view(name).substr(sign + 1), transition.value)) node.Fail("a whole number must follow =");
    name.resize(sign);
    transition.equal = true;
  }
  // Parameters exist only through the transitions that ask about them. Those that use the same
  // name share one index.
  if (set.ParameterIndex(name) < 0) set.parameters.push_back(name);
  transition.parameter = set.ParameterIndex(name);
  set.transitions.push_back(transition);
}

}  // namespace

std::size_t BoneId(const std::string& name) {
  static std::map<std::string, std::size_t> ids;
  // The size is taken before the insertion, so the first name gets 0 and the next new one 1. A
  // known name keeps its number.
  return ids.try_emplace(name, ids.size()).first->second;
}

Curve Curve::Read(const Node& node, std::string_view attribute, float clipLength) {
  Curve curve;
  const std::string text = node.Get(attribute, std::string());
  for (const std::string_view written : Split(text, ";")) {
    Key key{0, Vec4{0}, Ease::InOut};
    // A value without a time holds for the whole clip.
    const auto colon = written.find(':');
    const bool timed = colon != std::string_view::npos;
    std::vector<std::string_view> words = Split(timed ? written.substr(colon + 1) : written);
    // The easing is taken off the end first, so that only the value's words are left to parse.
    if (!words.empty() && Parse(words.back(), key.ease)) words.pop_back();
    const bool readable =
        (!timed || ParseTime(Trim(written.substr(0, colon)), clipLength, key.time)) && ParseValue(words, key.value);
    if (!readable) node.Fail(fmt::format("cannot read the key \"{}\"", written));
    // Equal times are allowed and make the value jump: At() then uses the later of the two keys
    // from that time on.
    if (!curve._keys.empty() && key.time < curve._keys.back().time) node.Fail("keys must be in order of time");
    curve._keys.push_back(key);
  }
  return curve;
}

Vec4 Curve::At(float time, Vec4 rest) const {
  if (_keys.empty()) return rest;
  // Finds the first key strictly after the time. The key before it is then at or before the time,
  // so the division below is never by 0.
  const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (after == _keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == _keys.end()) return before.value;
  // The later key's easing shapes the way to it. Between keys at 0 and 2 seconds, a time of 0.5
  // eases the fraction 0.25.
  return glm::mix(before.value, after->value, Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

std::shared_ptr<const AnimationSet> AnimationSet::Read(const Node& node) {
  auto set = std::make_shared<AnimationSet>();
  const auto clips = node.Children("clip");
  if (clips.empty()) node.Fail("there must be a <clip>");
  for (const Node* clip : clips) {
    if (set->ClipIndex(clip->Get("name")) >= 0) clip->Fail("there is a clip of this name already");
    set->clips.push_back(ReadClip(*clip));
  }
  // Clip i came from node i, so the two lists can be walked together.
  for (std::size_t i = 0; i < clips.size(); ++i) set->clips[i].next = ReadClipName(*set, *clips[i], "next");
  for (const Node* transition : node.Children("transition")) AddTransition(*set, *transition);
  return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const AnimationSet>> sets;
  auto& set = sets[name];
  // The entry is filled only once reading succeeds. If that throws, it stays null and the next
  // call tries again.
  if (!set) set = ReadDocument(fmt::format("animations/{}.xml", name), "animations", Read);
  return set;
}

int AnimationSet::ClipIndex(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

int AnimationSet::ParameterIndex(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace engine
