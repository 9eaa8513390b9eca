/*
 * Runs the scene frame by frame and owns its objects, templates and systems. A frame advances the
 * clock, starts new components, goes through input, fixed and normal updates, then routines,
 * tweens and animators; only after those does it free doomed objects and switch scenes. Components
 * enter through Enlist, which feeds the start queue and the update list. Guard collects exceptions
 * on the way, and ReportErrors raises them at the end.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/console.h"
#include "engine/data/document.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

World* current = nullptr;

Object* Search(const Object& parent, std::string_view name, bool onlyActive) {
  for (const auto& child : parent.OwnedChildren()) {
    if (child->Name() == name && (child->IsActive() || !onlyActive)) return child.get();
  }
  // Direct children are all tried before any is entered, and an inactive branch is left out
  // because nothing below it can be active.
  for (const auto& child : parent.OwnedChildren()) {
    if (onlyActive && !child->IsActive()) continue;
    if (Object* found = Search(*child, name, onlyActive)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(std::uint64_t seed) : _random(seed), _root(new Object("", true)), _templateRoot(new Object("", false)) {
  if (current) throw std::logic_error("There is a world already");
  current = this;
}

World::~World() {
  while (_root->ChildCount() > 0) Free(*_root->_children.back());
  _templateRoot.reset();
  while (!_ownedSystems.empty()) {
    // Taken out first: a system may ask for another while it ends.
    const std::shared_ptr<void> last = std::move(_ownedSystems.back());
    _ownedSystems.pop_back();
    std::ranges::replace(_systems, last.get(), static_cast<void*>(nullptr));
  }
  // Cleared last, since objects and systems may still ask for the current world while they end.
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("There is no world");
  return *current;
}

std::size_t World::NewSystemSlot() {
  static std::size_t slots = 0;
  return slots++;
}

void World::AddSystem(std::size_t slot, std::shared_ptr<void> system) {
  _systems.resize(std::max(_systems.size(), slot + 1));
  // A system that asks for another in its constructor is added after it, and so ends before it, as
  // the destructor works from the back.
  _systems[slot] = _ownedSystems.emplace_back(std::move(system)).get();
}

void World::RunFrame() {
  ++_frames;
  _now += _timeScale / 60.0;

  StartComponents();
  System<Input>().BeginFrame();
  Guard(onInput);

  StartComponents();
  Guard(onFixedUpdate);
  UpdateComponents(&ComponentType::fixedUpdates, &Component::FixedUpdate);
  System<Physics>().Step();

  Guard(onUpdate);
  StartComponents();
  UpdateComponents(&ComponentType::updates, &Component::Update);

  System<Routines>().Advance();
  System<Tweens>().Advance();
  System<Animators>().Advance();

  DestroyDoomed();
  if (const auto next = std::exchange(_nextScene, {})) Guard([&] { SwitchScene(*next); });
  Guard(onLateUpdate);
  ReportErrors();
}

void World::Enlist(Component& component) {
  if (!component._started) _starting.emplace_back(component);
  const bool updates = component._type->updates || component._type->fixedUpdates;
  if (updates && !std::exchange(component._listed, true)) _updating.emplace_back(component);
}

void World::StartComponents() {
  // By index, because Start may enlist more components, which are then started in this same pass.
  // One that is not running is dropped and needs another Enlist.
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i].Pointer();
    if (component && component->_running && !std::exchange(component->_started, true))
      Guard([&] { component->Start(); });
  }
  _starting.clear();
}

void World::UpdateComponents(bool ComponentType::*wanted, void (Component::*update)()) {
  std::erase_if(_updating, [](const Handle<Component>& component) {
    if (component && !component->_running) component->_listed = false;
    return !component || !component->_running;
  });
  // Components enlisted during the pass wait for the next one. The vector may grow meanwhile, but
  // the components themselves stay where they are.
  const std::size_t count = _updating.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *_updating[i];
    if (component._running && component._started && component._type->*wanted) Guard([&] { (component.*update)(); });
  }
}

// With no delay the object is due at once and goes at the next DestroyDoomed; at normal speed a
// delay of 1 lets 60 frames pass. An object doomed twice is freed once, as both entries then read
// empty.
void World::Doom(Object& object, float delay) { _doomed.push_back({object, _now + delay}); }

void World::DestroyDoomed() {
  // By index: one object's end may doom another.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    if (_doomed[i].object && Time::Reached(_now, _doomed[i].due)) Free(*_doomed[i].object);
  }
  std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

void World::Free(Object& object) {
  // Switch-off callbacks come before OnDestroy, and each step is guarded so that an error in one
  // does not stop the next. Dropping what Detach returns frees the object.
  Guard([&] { object.SetActive(false); });
  Guard([&] { object.Retire(); });
  object.Detach();
}

void World::SwitchScene(const std::string& name) {
  // The old scene goes inside the reader's callback, so an exception thrown before that leaves it
  // standing; one thrown while building skips onSceneLoaded.
  ReadDocument(fmt::format("scenes/{}.xml", name), "scene", [&](const Node& scene) {
    for (const ObjectRef& object : _root->Children()) {
      if (object && !object->_kept) Free(*object);
    }
    _sceneName = name;
    SceneBuilder::BuildChildren(scene, *_root);
  });
  onSceneLoaded(name);
}

void World::ReportErrors() {
  // The list is emptied first, so errors that listeners cause through Guard wait for the next
  // report.
  for (const std::exception_ptr& error : std::exchange(_errors, {})) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      if (!onError.HasListeners()) console::Error(exception.what());
      onError(exception);
    }
  }
}

ObjectRef World::FindNamed(std::string_view name) const {
  Object* active = Search(*_root, name, true);
  return active ? active : Search(*_root, name, false);
}

ObjectRef World::Template(std::string_view file) {
  if (const auto found = _templates.find(file); found != _templates.end()) return found->second;
  const ObjectRef object = AddTemplate(LoadDocument(fmt::format("{}.xml", file)));
  return _templates.emplace(file, object).first->second;
}

ObjectRef World::AddTemplate(const Node& node) { return SceneBuilder::Build(node, *_templateRoot); }

float Time::Delta() { return frame * Scale(); }
double Time::Now() { return World::Current()._now; }
double Time::UnscaledNow() { return static_cast<double>(World::Current()._frames) / 60; }
float Time::Scale() { return World::Current()._timeScale; }
// Delta changes at once, while the clock takes up the new scale when the next frame begins.
void Time::SetScale(float scale) { World::Current()._timeScale = scale; }

int Random::Range(int min, int max) { return World::Current().Generator().Range(min, max); }
float Random::Range(float min, float max) { return World::Current().Generator().Range(min, max); }

}  // namespace engine
