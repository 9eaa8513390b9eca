#include "game/core/ui/ui_element_controller.h"

#include <algorithm>
#include <ranges>

namespace game {

void UIElementControllerBase::Register(UIElementEnum key, std::unique_ptr<UIElement> element) {
  element->_key = key;
  _elements.push_back(std::move(element));
}

void UIElementControllerBase::InitElements() {
  for (const Handle<UIElement>& element : Snapshot()) {
    if (element) element->Init();
    if (element && !IsShown(element.Pointer())) element->SetActive(false);
  }
}

void UIElementControllerBase::UpdateElements() {
  const std::vector<UIElement*> shown = _activeElements;
  for (UIElement* element : shown | std::views::reverse) {
    if (IsShown(element)) element->Update();
  }
}

void UIElementControllerBase::DisposeElements() {
  for (const Handle<UIElement>& element : Snapshot()) {
    if (element) element->Dispose();
  }
  while (!_elements.empty()) RemoveElement(_elements.back()->_key);
}

void UIElementControllerBase::RemoveElement(UIElementEnum key) {
  const auto found = std::ranges::find(_elements, key, &UIElement::_key);
  if (found == _elements.end()) return;
  (*found)->EndLifetime();
  std::erase(_activeElements, found->get());
  _removed.push_back(std::move(*found));
  _elements.erase(found);
}

UIElement* UIElementControllerBase::FindElement(UIElementEnum key) const {
  const auto found = std::ranges::find(_elements, key, &UIElement::_key);
  return found == _elements.end() ? nullptr : found->get();
}

std::vector<ObjectRef> UIElementControllerBase::ShownRoots(bool pages) const {
  std::vector<ObjectRef> roots;
  for (const UIElement* element : _activeElements) {
    if (NameOf(element->_key).starts_with("PAGE_") == pages) roots.push_back(element->Root());
  }
  return roots;
}

UIElement* UIElementControllerBase::ShowElement(UIElementEnum key) {
  const Handle<UIElement> element = FindElement(key);
  if (element) element->Show();
  // Showing it may have changed the state.
  if (element && !IsShown(element.Pointer())) _activeElements.push_back(element.Pointer());
  return element.Pointer();
}

void UIElementControllerBase::HideElement(UIElementEnum key) {
  UIElement* element = FindElement(key);
  if (!element) return;
  element->Hide();
  std::erase(_activeElements, element);
}

void UIElementControllerBase::HideAllElements() {
  while (!_activeElements.empty()) HideElement(_activeElements.front()->_key);
}

std::vector<Handle<UIElement>> UIElementControllerBase::Snapshot() const {
  std::vector<Handle<UIElement>> elements;
  elements.reserve(_elements.size());
  for (const auto& element : _elements) elements.emplace_back(*element);
  return elements;
}

bool UIElementControllerBase::IsShown(const UIElement* element) const {
  return std::ranges::find(_activeElements, element) != _activeElements.end();
}

}  // namespace game
