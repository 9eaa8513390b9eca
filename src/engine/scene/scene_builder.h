// Makes scene objects from data files and from other objects.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/node.h"
#include "engine/scene/object.h"

namespace engine {

/// Gives a component class its element in data files. Define one beside the class's code:
///   const RegisterComponent<Spinner> registration("spinner");
/// With a `name` the element makes a child object that carries the component; without, it joins the enclosing one.
template <class C>
struct RegisterComponent {
  explicit RegisterComponent(std::string_view element);
};

class SceneBuilder {
 public:
  using Factory = Component& (*)(Object&);
  static void Register(std::string_view element, Factory factory);

  /// Builds the object that `node` describes, and wakes it if `parent` is active.
  static ObjectRef Build(const Node& node, Object& parent);
  /// Builds one object for each child of `node`. All exist before the first wakes.
  static void BuildChildren(const Node& node, Object& parent);

  static ObjectRef Copy(const Object& original, Object& parent);
  /// The copy of `original` while a tree that holds it is being copied; otherwise `original`.
  static ObjectRef Redirect(const ObjectRef& original);

 private:
  using Copies = std::vector<std::pair<const Object*, Object*>>;

  static std::vector<ObjectRef> BuildAll(const std::vector<const Node*>& nodes, Object& parent);
  Object& CreateObjects(const Node& node, Object& parent);
  static Object& CopyObjects(const Object& original, Object& parent, Copies& copies);

  static inline const Copies* copyUnderWay = nullptr;

  std::vector<std::pair<const Node*, Object*>> _components;
};

template <class C>
RegisterComponent<C>::RegisterComponent(std::string_view element) {
  SceneBuilder::Register(element, [](Object& object) -> Component& { return *object.Add<C>(); });
}

}  // namespace engine
