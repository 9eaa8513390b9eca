// The running scene, its clock and the order of a frame. One exists at a time, made by the program or a test.
// It is the same with and without a window: drawing and sound only look at it.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

class World final : public Trackable {
 public:
  explicit World(std::uint64_t seed = 0);
  World(const World&) = delete;
  ~World();

  static World& Current();

  /// Runs one frame of 1/60 s.
  void RunFrame();
  std::int64_t FrameCount() const { return _frames; }

  // The frame's stages, in order. Components, routines, tweens and animators run between the last two.
  Event<> onInput;  ///< Pointer, keys and network notices.
  Event<> onFixedUpdate;
  Event<> onUpdate;      ///< The game's services.
  Event<> onLateUpdate;  ///< After destruction and scene loading: what is here now gets drawn.

  /// With the scene's name, after its objects have woken.
  Event<const std::string&> onSceneLoaded;
  /// The platform sent the game to the background (true) or brought it back.
  Event<bool> onPause;
  /// The game is about to end.
  Event<> onQuit;
  /// An exception ended some part of the frame. Raised at the frame's end; unheard, it goes to the console.
  Event<const std::exception&> onError;

  /// Replaces the scene with scenes/NAME.xml at the end of the frame, sparing the kept objects.
  void LoadScene(std::string name) { _nextScene = std::move(name); }
  const std::string& SceneName() const { return _sceneName; }

  /// The nameless parent of the scene's topmost objects.
  Object& Root() const { return *_root; }
  /// An object of that name anywhere in the scene: an active one if there is any, a parent before its children.
  ObjectRef FindNamed(std::string_view name) const;
  /// The object that a file such as "effects/stun" describes, loaded once and never active. Clone it to use it.
  ObjectRef Template(std::string_view file);
  /// The same for an element of another file.
  ObjectRef AddTemplate(const Node& node);

  /// The world's one object of a class, such as Physics: made at first use, freed after the scene.
  template <class S>
  S& System() {
    static const std::size_t slot = NewSystemSlot();
    if (slot >= _systems.size() || !_systems[slot]) AddSystem(slot, std::make_shared<S>());
    return *static_cast<S*>(_systems[slot]);
  }

  RandomGenerator& Generator() { return _random; }

  /// Asks the program to end after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// Runs `work`; an exception from it is kept for onError, and the frame goes on.
  template <class Work>
  void Guard(Work&& work) {
    try {
      work();
    } catch (const std::exception&) {
      _errors.push_back(std::current_exception());
    }
  }

 private:
  friend class Component;
  friend class Object;
  friend struct Time;

  struct Doomed {
    ObjectRef object;
    double due;
  };

  static std::size_t NewSystemSlot();
  void AddSystem(std::size_t slot, std::shared_ptr<void> system);
  void Enlist(Component& component);
  void Doom(Object& object, float delay);
  void StartComponents();
  void UpdateComponents(bool ComponentType::*wanted, void (Component::*update)());
  void DestroyDoomed();
  void Free(Object& object);
  void SwitchScene(const std::string& name);
  void ReportErrors();

  RandomGenerator _random;
  std::int64_t _frames = 0;
  double _now = 0;
  float _timeScale = 1;
  bool _quitRequested = false;

  std::vector<void*> _systems;
  std::vector<std::shared_ptr<void>> _ownedSystems;
  std::unique_ptr<Object> _root;
  std::unique_ptr<Object> _templateRoot;
  std::map<std::string, ObjectRef, std::less<>> _templates;
  std::string _sceneName;
  std::optional<std::string> _nextScene;

  std::vector<Handle<Component>> _starting;
  std::vector<Handle<Component>> _updating;
  std::vector<Doomed> _doomed;
  std::vector<std::exception_ptr> _errors;
};

}  // namespace engine
