#include "game/core/ui/ui_element.h"

#include "game/core/ui/i_ui_manager.h"
#include "game/core/utilites.h"

namespace game {

UIElement::UIElement(std::string_view rootName) : Panel(Utilites::Find(rootName)) {}

void UIElement::Close() { MM::UIManager().HidePopup(_key); }

}  // namespace game
