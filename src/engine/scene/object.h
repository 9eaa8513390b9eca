// A node of the scene tree: a name, a transform, components and children.
// Its parent owns it; everyone else holds an ObjectRef, which knows when it is gone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Object final : public Trackable {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /// A new, active, empty object; at the top of the scene when there is no parent.
  static ObjectRef Create(std::string name, ObjectRef parent = {});

  /// A deep copy named "…(Clone)" with the same local transform; at the top of the scene when there is no parent.
  /// If it is active there, it has woken when this returns.
  ObjectRef Clone(ObjectRef parent = {}) const;

  /// Frees the object and all below it at the end of this frame, or of the frame `delay` scaled seconds on.
  void Destroy(float delay = 0);
  void DestroyChildren();
  /// Spares this object's topmost ancestor when another scene is loaded.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// From the top of the scene, such as "Canvas/GamePage/Image_Ready".
  std::string Path() const;

  /// Wake, switch-on and switch-off callbacks run before this returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Active itself and through all its ancestors. Templates never are.
  bool IsActive() const { return _active; }
  /// Rises each time the object stops being active.
  unsigned Deactivations() const { return _deactivations; }

  // The tree. Paths go down by name and find inactive objects; a step "#2" is the third child, ".." the parent.

  /// Empty at the top of the scene.
  ObjectRef Parent() const;
  /// Appends this object to `parent` (none: the top of the scene), keeping its local transform.
  void SetParent(ObjectRef parent);
  /// The same, keeping its position and rotation in the world.
  void SetParentInPlace(ObjectRef parent);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  ObjectRef Child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<ObjectRef> Children() const;
  /// For walks that leave the tree alone, such as drawing.
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
  int SiblingIndex() const;
  /// An index past the end makes it the last child.
  void SetSiblingIndex(int index);
  /// Empty when there is none.
  ObjectRef Find(std::string_view path) const;
  /// Throws, naming the path, when there is none.
  ObjectRef Get(std::string_view path) const;

  // Components.

  template <class C, class... Arguments>
  Handle<C> Add(Arguments&&... arguments) {
    auto component = std::make_unique<C>(std::forward<Arguments>(arguments)...);
    Handle<C> handle = *component;
    Attach(std::move(component), TypeOf<C>());
    return handle;
  }

  /// The first component of that class on this object, or null. Not for keeping: a Handle is.
  template <class C>
  C* Find() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<C*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The component on this object, or on the one at `path`. Throws when there is none.
  template <class C>
  Handle<C> Get(std::string_view path = {}) const {
    const ObjectRef object = Get(path);
    C* component = object->Find<C>();
    if (!component) object->FailMissing(typeid(C));
    return component;
  }

  /// The component, added first if there is none.
  template <class C>
  Handle<C> Require() {
    C* component = Find<C>();
    return component ? Handle<C>(component) : Add<C>();
  }

  /// The first one on this object or below it, depth first, or null.
  template <class C>
  C* FindBelow() const {
    if (C* own = Find<C>()) return own;
    for (const auto& child : _children) {
      if (C* below = child->FindBelow<C>()) return below;
    }
    return nullptr;
  }

  /// The first one on this object or above it, or null.
  template <class C>
  C* FindAbove() const {
    if (C* own = Find<C>()) return own;
    return _parent ? _parent->FindAbove<C>() : nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Calls `visit` for each running component. It may add components meanwhile.
  template <class Visitor>
  void Notify(Visitor visit) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
      if (_components[i]->IsRunning()) visit(*_components[i]);
    }
  }

  // The transform. Under a canvas the world is the canvas: reference units from the bottom left.

  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  /// The point of the parent that the local position is measured from. UI anchors and layouts move it.
  Vec3 Origin() const { return _origin; }
  void SetOrigin(Vec3 origin);

  Vec3 Position() const { return Vec3{Matrix()[3]}; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
  Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
  /// Turns +z towards a point of the world; nothing when the object stands on it.
  void LookAt(Vec3 point);

  /// From this object's frame to the world.
  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 local) const { return Vec3{Matrix() * Vec4{local, 1}}; }
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class World;
  friend class SceneBuilder;

  Object(std::string name, bool active) : _name(std::move(name)), _activeSelf(active), _active(active) {}

  /// A child that counts as inactive until it is refreshed, so that it can be put together in peace.
  Object& AddDormantChild(std::string name);
  void Attach(std::unique_ptr<Component> component, const ComponentType& type);
  void RefreshActive();
  void MarkActive();
  void RefreshComponents();
  void TreeChanged();
  void Retire();
  std::unique_ptr<Object> Detach();
  void Moved();
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  std::string _name;
  std::string _tag;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
  Vec3 _origin{0};
  Vec3 _position{0};
  Quat _rotation = noRotation;
  Vec3 _scale{1};
  mutable Mat4 _matrix{1};
  mutable bool _matrixStale = true;
  bool _activeSelf;
  bool _active;
  bool _kept = false;
  unsigned _deactivations = 0;
};

/// A component's reference to another object. In a clone it points at the copy, if that object was copied too.
class ObjectLink : public ObjectRef {
 public:
  ObjectLink() = default;
  ObjectLink(const ObjectRef& target) : ObjectRef(target) {}
  ObjectLink(const ObjectLink& other);
  ObjectLink& operator=(const ObjectLink&) = default;

  /// Reads an attribute that holds a path from `from`; empty when the attribute is not there.
  static ObjectLink Read(const Node& node, std::string_view attribute, const Object& from);
};

}  // namespace engine
