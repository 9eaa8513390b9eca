// The conversation with one friend, newest line on top. What it shows counts as read. The menu page owns it.
#pragma once

#include <vector>

#include "game/core/ui/panel.h"
#include "net/backend_types.h"

namespace game {

struct ChatMessage;

class MessagesPanel final : public Panel {
 public:
  explicit MessagesPanel(ObjectRef root);

  void OpenPanel(const net::Friend& friendInfo);
  void ClosePanel();
  bool GetActiveState() const { return IsActive(); }

 private:
  void AddLine(ChatMessage& message);
  void Send();

  net::Friend partner;
  std::vector<ObjectRef> lines;
  Subscriptions listening;
};

}  // namespace game
