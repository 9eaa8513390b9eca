/*
 * Builds object trees from data nodes or from existing objects, in stages so that nothing wakes
 * half made. Both ways first create the whole tree of dormant objects, then attach the components,
 * and only then switch the objects on. When building, _components carries pairs of node and object
 * from the first stage to the second. When copying, a list of originals and copies does so, and
 * copyUnderWay shows it to the links being copied.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/scene/world.h"

namespace engine {
namespace {

// A local static is made at its first use, so registrations run by global objects in other files
// find the map ready, whatever order they start in.
auto& Factories() {
  static std::map<std::string, SceneBuilder::Factory, std::less<>> factories;
  return factories;
}

bool IsComponent(const Node& node) { return Factories().contains(node.Element()); }

bool IsObject(const Node& node) { return node.Element() == "object" || (IsComponent(node) && node.Has("name")); }

/// Where something stands, for a position with or without its z.
Vec3 ReadPosition(const Node& node) {
  const auto numbers = node.Get("position", std::vector<float>{0, 0});
  if (numbers.size() != 2 && numbers.size() != 3) node.Fail("a position is two or three numbers");
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

}  // namespace

void SceneBuilder::Register(std::string_view element, Factory factory) {
  if (!Factories().emplace(element, factory).second) {
    throw std::logic_error(fmt::format("Two components are registered as <{}>", element));
  }
}

ObjectRef SceneBuilder::Build(const Node& node, Object& parent) { return BuildAll({&node}, parent).front(); }

void SceneBuilder::BuildChildren(const Node& node, Object& parent) {
  std::vector<const Node*> nodes;
  for (const Node& child : node.Children()) nodes.push_back(&child);
  BuildAll(nodes, parent);
}

std::vector<ObjectRef> SceneBuilder::BuildAll(const std::vector<const Node*>& nodes, Object& parent) {
  SceneBuilder builder;
  std::vector<ObjectRef> objects;
  for (const Node* node : nodes) {
    if (!IsObject(*node))
      node->Fail(fmt::format("<{}> is not an object; is it misspelt, or its name missing?", node->Element()));
    objects.emplace_back(builder.CreateObjects(*node, parent));
  }
  // Components load only now that every object of the batch exists, so a link may name an object
  // that stands later in the data.
  for (const auto& [node, object] : builder._components) {
    Component& component = Factories().find(node->Element())->second(*object);
    component.SetEnabled(node->Get("enabled", true));
    component.Load(*node);
  }
  for (const Node* node : nodes) node->RefuseUnread();
  for (const ObjectRef& object : objects) object->TreeChanged();
  // All flags are set before any callback, across the whole batch, so the first component to wake
  // sees its neighbours in their new state.
  for (const ObjectRef& object : objects) object->MarkActive();
  for (const ObjectRef& object : objects) object->RefreshComponents();
  return objects;
}

Object& SceneBuilder::CreateObjects(const Node& node, Object& parent) {
  node.Accept();
  Object& object = parent.AddDormantChild(node.Get("name"));
  node.Read("tag", object._tag);
  node.Read("active", object._activeSelf);
  node.Read("scale", object._scale);
  object._position = ReadPosition(node);
  object._rotation = Euler(node.Get("rotation", Vec3{0}));

  if (IsComponent(node)) _components.emplace_back(&node, &object);
  // Any other child is the component's own business.
  for (const Node& child : node.Children()) {
    // A registered element without a name joins this object; one with a name is left to the loop
    // below and becomes a child.
    if (IsObject(child) || !IsComponent(child)) continue;
    child.Accept();
    _components.emplace_back(&child, &object);
  }
  for (const Node& child : node.Children()) {
    if (IsObject(child)) CreateObjects(child, object);
  }
  return object;
}

ObjectRef SceneBuilder::Copy(const Object& original, Object& parent) {
  Copies copies;
  Object& copy = CopyObjects(original, parent, copies);
  copy._name += "(Clone)";
  {
    // Restores the outer list even when a copy throws, so copies can nest. It ends before the
    // refresh below, so links copied in wake callbacks are not redirected by this list.
    struct Scope {
      const Copies* outer;
      ~Scope() { copyUnderWay = outer; }
    } const scope{std::exchange(copyUnderWay, &copies)};
    for (const auto& [from, to] : copies) {
      for (const auto& component : from->_components) {
        const ComponentType& type = *component->_type;
        if (!type.copy) throw std::logic_error(fmt::format("A component of {} cannot be copied", from->Path()));
        to->Attach(type.copy(*component), type);
      }
    }
  }
  copy.TreeChanged();
  copy.RefreshActive();
  return copy;
}

Object& SceneBuilder::CopyObjects(const Object& original, Object& parent, Copies& copies) {
  // Taken first, because the copy may be going below its own original.
  const std::vector<ObjectRef> children = original.Children();
  Object& copy = parent.AddDormantChild(original._name);
  copy._tag = original._tag;
  copy._activeSelf = original._activeSelf;
  copy._origin = original._origin;
  copy._position = original._position;
  copy._rotation = original._rotation;
  copy._scale = original._scale;
  copies.emplace_back(&original, &copy);
  for (const ObjectRef& child : children) {
    // Skips the new copy when it lands inside its original: cloning A below its child B puts the
    // copy into B before B's own children are listed.
    if (child.Pointer() != copies.front().second) CopyObjects(*child, copy, copies);
  }
  return copy;
}

ObjectRef SceneBuilder::Redirect(const ObjectRef& original) {
  if (!copyUnderWay) return original;
  const auto found = std::ranges::find(*copyUnderWay, original.Pointer(), &Copies::value_type::first);
  return found == copyUnderWay->end() ? original : found->second;
}

// Without a parent the copy goes below the active root, so a template's clone can become active
// though the template cannot.
ObjectRef Object::Clone(ObjectRef parent) const {
  return SceneBuilder::Copy(*this, parent ? *parent : World::Current().Root());
}

// Only copy construction redirects; the defaulted assignment takes the target as it is.
ObjectLink::ObjectLink(const ObjectLink& other) : ObjectRef(SceneBuilder::Redirect(other)) {}

ObjectLink ObjectLink::Read(const Node& node, std::string_view attribute, const Object& from) {
  std::string path;
  if (!node.Read(attribute, path)) return {};
  const ObjectRef target = from.Find(path);
  // A path that is given but leads nowhere is an error, not an empty link.
  if (!target) node.Fail(fmt::format("there is no object {} below {}", path, from.Name()));
  return target;
}

}  // namespace engine
