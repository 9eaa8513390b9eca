// A piece of behaviour on a scene object. It lives as long as its object.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Collider;
class Component;
class Node;
class Object;
class World;
using ObjectRef = Handle<Object>;

/// Names a timed routine, so that it can be stopped. The default names none.
enum class Routine : unsigned {};

/// What the world needs to know about a class of component.
struct ComponentType {
  std::unique_ptr<Component> (*copy)(const Component&);  ///< Null for a class that cannot be copied.
  bool updates;
  bool fixedUpdates;
};

/// Override the callbacks in public: only a class that overrides Update or FixedUpdate is called every frame.
/// A copied object copies its components with their copy constructors.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component& other) : Trackable(), _enabled(other._enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool IsRunning() const { return _running; }

  /// Calls back after `seconds` of scaled time, unless the object is switched off or destroyed first.
  Routine After(float seconds, std::function<void()> callback);
  void Stop(Routine routine);

  /// Reads the component's element. Every object of the file exists by now; later components do not.
  virtual void Load(const Node&) {}
  /// Once, when the object first becomes active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update or contact.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}
  /// The object itself, active or not, was built, copied, moved in the tree, or switched on or off. Before any waking.
  virtual void OnTreeChanged() {}

  // For the components on the object of a trigger volume.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  /// For the components on the object of an animator.
  virtual void OnAnimationEvent(std::string_view) {}
  /// Takes a value from an animation track; false when this component has no such property.
  virtual bool Animate(std::string_view /*property*/, Vec4 /*value*/) { return false; }

 private:
  friend class Object;
  friend class SceneBuilder;
  friend class World;

  /// Runs the wake, switch-on or switch-off callbacks that the present state calls for.
  void Refresh();

  Object* _owner = nullptr;
  const ComponentType* _type = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _listed = false;
};

template <class C>
const ComponentType& TypeOf() {
  using Inherited = void (Component::*)();
  static constexpr ComponentType type{
      .copy = []() -> decltype(ComponentType::copy) {
        if constexpr (std::is_copy_constructible_v<C>) {
          return [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<C>(static_cast<const C&>(original));
          };
        }
        return nullptr;
      }(),
      .updates = !std::is_same_v<decltype(&C::Update), Inherited>,
      .fixedUpdates = !std::is_same_v<decltype(&C::FixedUpdate), Inherited>,
  };
  return type;
}

}  // namespace engine
