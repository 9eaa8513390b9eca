/*
 * Writes log lines with time and thread id to the console and to an on-screen page, and does
 * neither while the debug switch is off. The page belongs to the scene, so it is looked up at Init
 * and after each scene or state change. Update keeps it the last of its siblings and searches
 * again if it is gone.
 */
#include "game/core/debug_manager.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include "engine/base/console.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/core/root_object.h"

namespace game {
namespace {

constexpr int pageLines = 21;

/// Keeps the debug page out of sight unless the log is on.
class DeveloperDebug final : public Component {
 public:
  void Awake() override {
    if (!Main::UseDebug()) Owner().SetActive(false);
  }
};

const RegisterComponent<DeveloperDebug> registration("developer-debug");

}  // namespace

void DebugManager::Init() {
  FindPage();
  MM::StateManager().SceneChangeEvent.Subscribe(*this, &DebugManager::FindPage);
  MM::StateManager().AppStateChangeEvent.Subscribe(*this, [this](ApplicationState) { FindPage(); });
}

void DebugManager::Update() {
  if (!Main::UseDebug()) return;
  if (!_debugPage) return FindPage();
  const int front = _debugPage->Parent()->ChildCount() - 1;
  // Siblings added since would otherwise come after the page. The index is set only when it
  // differs.
  if (_debugPage->SiblingIndex() != front) _debugPage->SetSiblingIndex(front);
}

void DebugManager::FindPage() {
  _debugPage = World::Current().Root().Find("Canvas/DeveloperDebugPage");
  if (!_debugPage) return;
  _debugPage->SetActive(Main::UseDebug());
  _textDebug = _debugPage->Get<ui::Text>("Text_Log");
  // A page found again keeps its lines, such as the name of the state just entered, and takes a page's worth more.
  _lineCouner = 0;
}

// Needs a text to be present, which Write checks before it calls this.
void DebugManager::EmptyPage() {
  _textDebug->SetText("");
  _lineCouner = 0;
}

void DebugManager::Write(std::string_view message, bool isError) {
  if (!Main::UseDebug()) return;
  const std::string line = fmt::format("{:%F %T} {}{}{}", fmt::localtime(std::time(nullptr)), gettid(),
                                       isError ? " ERROR: " : ": ", message);
  isError ? engine::console::Error(line) : engine::console::Log(line);

  if (!_textDebug) return;
  if (_lineCouner == pageLines) EmptyPage();
  ++_lineCouner;
  _textDebug->SetText(_textDebug->Value() + (isError ? "<color=red>" + line + "</color>" : line) + '\n');
}

}  // namespace game
