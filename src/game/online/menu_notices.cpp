/*
 * Queues messages in the current world's system and hands them to the menu's popup one at a time,
 * oldest first, keeping them queued while the popup is missing or still active.
 */
#include "game/online/menu_notices.h"

#include <deque>

#include "engine/scene/world.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/menu_info_popup.h"

namespace game {
namespace {

struct Notice {
  std::string title;
  std::string text;
  std::string button;
};

struct Notices {
  std::deque<Notice> waiting;
};

std::deque<Notice>& Waiting() { return World::Current().System<Notices>().waiting; }

}  // namespace

void TellInMenu(std::string title, std::string text, std::string button) {
  Waiting().push_back({std::move(title), std::move(text), std::move(button)});
}

void ShowNextMenuNotice() {
  auto* popup = GetUIClass<MenuInfoPopup>();
  if (!popup || popup->IsActive() || Waiting().empty()) return;
  // Copied out, since pop_front destroys the element and SetData still needs its strings.
  const Notice notice = Waiting().front();
  Waiting().pop_front();
  popup->SetData(notice.title, notice.text, notice.button);
}

}  // namespace game
