// The log service. Its page belongs to the current scene, and is found again whenever that changes.
#pragma once

#include "game/core/i_debug_manager.h"

namespace engine::ui {
class Text;
}

namespace game {

class DebugManager final : public IDebugManager {
 public:
  void Init() override;
  void Update() override;

  void LogError(std::string_view errorMessage) override { Write(errorMessage, /*isError=*/true); }
  void Log(std::string_view message) override { Write(message, /*isError=*/false); }

 private:
  void FindPage();
  void EmptyPage();
  void Write(std::string_view message, bool isError);

  ObjectRef _debugPage;
  Handle<ui::Text> _textDebug;
  int _lineCouner = 0;
};

}  // namespace game
