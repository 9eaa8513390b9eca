// Owns one set of screens, and knows which of them are shown and in what order.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ui/ui_element.h"

namespace game {

class UIElementControllerBase {
 public:
  void Register(UIElementEnum key, std::unique_ptr<UIElement> element);
  void InitElements();
  /// The screen shown last comes first.
  void UpdateElements();
  /// Disposes and forgets every screen.
  void DisposeElements();
  /// Forgets a screen without telling it.
  void RemoveElement(UIElementEnum key);
  /// For the end of the frame, when none of them can still be running a handler.
  void FreeRemovedElements() { _removed.clear(); }

  UIElement* FindElement(UIElementEnum key) const;
  /// The roots of the shown pages, or of the shown popups.
  std::vector<ObjectRef> ShownRoots(bool pages) const;
  /// A screen shown again keeps its place.
  UIElement* ShowElement(UIElementEnum key);
  void HideElement(UIElementEnum key);
  void HideAllElements();

 private:
  /// A walk over these survives whatever the screens do meanwhile.
  std::vector<Handle<UIElement>> Snapshot() const;
  bool IsShown(const UIElement* element) const;

  std::vector<std::unique_ptr<UIElement>> _elements;
  std::vector<UIElement*> _activeElements;
  std::vector<std::unique_ptr<UIElement>> _removed;
};

}  // namespace game
