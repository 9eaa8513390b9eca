// A piece of a screen: a root object, the parts below it, and handlers that end when the panel does.
// The root is there before a derived class's members are, so they can be declared with their paths:
//   Handle<ui::Text> title = Part<ui::Text>("Panel/Text_Title");
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/engine_types.h"

namespace game {

/// The sound of a pressed button.
void PlayButtonSound();

class Panel : public Trackable {
 public:
  explicit Panel(ObjectRef root) : _root(std::move(root)) {}
  /// Handlers hold on to `this`: keep panels in a std::deque, a std::array or behind pointers.
  Panel(const Panel&) = delete;

  const ObjectRef& Root() const { return _root; }
  /// Both forgive a root that has gone with its scene.
  void SetActive(bool active) const;
  bool IsActive() const { return _root && _root->IsActive(); }

  /// What is at a path below the root. Throws when there is nothing.
  ObjectRef Part(std::string_view path) const { return _root->Get(path); }
  template <class C>
  Handle<C> Part(std::string_view path = {}) const {
    return _root->Get<C>(path);
  }

  void SetText(std::string_view path, std::string text) const;
  /// Whether the button or field at `path` is interactable.
  void SetUsable(std::string_view path, bool usable) const;

 protected:
  ~Panel() = default;

  /// A method of the derived class, or anything else that can be called without arguments.
  class Action {
   public:
    template <class Derived>
    Action(void (Derived::*method)()) : call([method](Panel& panel) { (static_cast<Derived&>(panel).*method)(); }) {}
    template <std::invocable Callback>
    Action(Callback callback) : call([callback](Panel&) { callback(); }) {}

    std::function<void(Panel&)> call;
  };

  /// A click on the button at `path`, or on any other object there, plays the press sound and then acts.
  void OnButton(std::string_view path, Action action);
  /// The same without the sound.
  void OnClick(std::string_view path, Action action);
  /// Acts as soon as the pointer goes down on the object, without a sound.
  void OnPress(std::string_view path, Action action);
  /// The button at `path` and a press on the backdrop "Image_Fade" both play the press sound and then act.
  void OnDismiss(std::string_view path, Action action);
  /// Enter in the field at `field` is a click on the button at `button`, while a click could press it.
  void OnEnter(std::string_view field, std::string_view button);

 private:
  ObjectRef _root;
};

}  // namespace game
