/*
 * Keeps the scene tree and carries changes through it. Parents own their children, so moving an
 * object means taking its owning pointer out of one list and putting it into another. A change of
 * activity goes through the subtree twice, first for the flags and then for the component
 * callbacks. Destruction is only queued with the world, which frees the objects late in a frame.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/data/parse.h"
#include "engine/scene/missing_part.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Object* Step(const Object& from, std::string_view step) {
  const auto& children = from.OwnedChildren();
  if (int index = 0; step.starts_with('#') && Parse(step.substr(1), index)) {
    return index >= 0 && index < from.ChildCount() ? children[index].get() : nullptr;
  }
  const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->Name() == step; });
  return found == children.end() ? nullptr : found->get();
}

}  // namespace

Object::~Object() = default;

ObjectRef Object::Create(std::string name, ObjectRef parent) {
  Object& object = (parent ? *parent : World::Current().Root()).AddDormantChild(std::move(name));
  object.RefreshActive();
  return object;
}

// The child's own flag starts true and its effective flag false, so the first refresh below an
// active parent finds a difference and switches it on.
Object& Object::AddDormantChild(std::string name) {
  Object& child = *_children.emplace_back(new Object(std::move(name), true));
  child._active = false;
  child._parent = this;
  return child;
}

void Object::Destroy(float delay) { World::Current().Doom(*this, delay); }

void Object::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

// Climbs to the topmost ancestor because a scene change looks at the mark on the root's direct
// children only.
void Object::KeepAcrossScenes() {
  if (const ObjectRef parent = Parent()) return parent->KeepAcrossScenes();
  _kept = true;
}

std::string Object::Path() const {
  const ObjectRef parent = Parent();
  return parent ? parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) TreeChanged();
  RefreshActive();
}

void Object::TreeChanged() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnTreeChanged();
}

void Object::RefreshActive() {
  if (_active == (_activeSelf && _parent->_active)) return;
  // Flags first, so that every callback sees the whole subtree in its new state.
  MarkActive();
  RefreshComponents();
}

// Stops where the state is unchanged, since everything below depends on it. The counter lets
// waiting routines notice an object that went off and on again between two checks.
void Object::MarkActive() {
  const bool active = _activeSelf && _parent->_active;
  if (active == _active) return;
  _active = active;
  if (!active) ++_deactivations;
  for (const auto& child : _children) child->MarkActive();
}

// Callbacks may add components and add or move children, but nothing is freed before the frame ends.
void Object::RefreshComponents() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
  if (_children.empty()) return;
  for (const ObjectRef& child : Children()) {
    if (child->_activeSelf) child->RefreshComponents();
  }
}

void Object::Retire() {
  for (std::size_t i = 0; i < _components.size(); ++i) {
    // OnDestroy goes only to components still marked awake, and clearing the mark keeps it from
    // coming twice.
    if (std::exchange(_components[i]->_awake, false)) _components[i]->OnDestroy();
  }
  for (const ObjectRef& child : Children()) child->Retire();
}

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->_owner = this;
  component->_type = &type;
  _components.emplace_back(std::move(component))->Refresh();
}

void Object::FailMissing(const std::type_info& type) const {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  throw MissingPart(fmt::format("{} has no {}", Path(), name ? name.get() : type.name()));
}

// The root has no parent of its own; the second test hides it, so topmost objects report none.
ObjectRef Object::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

// Leaves _parent pointing at the old parent, which SetSiblingIndex needs to put the object back.
// Dropping the result destroys the object and its subtree.
std::unique_ptr<Object> Object::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Object::SetParent(ObjectRef parent) {
  Object& newParent = parent ? *parent : World::Current().Root();
  // Checked before anything moves, so a refused call leaves the tree as it was.
  for (const Object* above = &newParent; above; above = above->_parent) {
    if (above == this) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
  }
  std::unique_ptr<Object> self = Detach();
  newParent._children.push_back(std::move(self));
  _parent = &newParent;
  Moved();
  TreeChanged();
  RefreshActive();
}

// World values are read under the old parent and written back under the new one. The local scale
// stays, so the size in the world may change. Callbacks made by SetParent run before the position
// is restored.
void Object::SetParentInPlace(ObjectRef parent) {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  SetParent(parent);
  SetPosition(position);
  SetRotation(rotation);
}

ObjectRef Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *_children[index];
}

std::vector<ObjectRef> Object::Children() const {
  std::vector<ObjectRef> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  auto& siblings = _parent->_children;
  // The object is already out, so the index counts the remaining siblings: of A, B, C, moving A to
  // 2 gives B, C, A, and 5 is clamped to 2 with the same result.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
  TreeChanged();
}

ObjectRef Object::Find(std::string_view path) const {
  auto* object = const_cast<Object*>(this);
  for (const std::string_view step : Split(path, "/")) {
    // Uses _parent directly, so ".." can reach the root; one more ".." gives null and ends the
    // walk.
    object = step == ".." ? object->_parent : Step(*object, step);
    if (!object) break;
  }
  return object;
}

ObjectRef Object::Get(std::string_view path) const {
  ObjectRef object = Find(path);
  if (!object) throw MissingPart(fmt::format("There is no object {}{}{}", Path(), _parent ? "/" : "", path));
  return object;
}

}  // namespace engine
