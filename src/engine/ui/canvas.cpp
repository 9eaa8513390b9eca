#include "engine/ui/canvas.h"

#include "engine/platform/input.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

const RegisterComponent<Canvas> canvasRegistration("canvas");
const RegisterComponent<Group> groupRegistration("group");

/// The world system that answers the renderer's call for the overlay.
class CanvasPainter final : public Trackable {
 public:
  CanvasPainter() { World::Current().System<OverlayPainters>().onPaint.Subscribe(*this, &CanvasPainter::Paint); }

 private:
  void Paint(Overlay& overlay) {
    Painter painter(overlay, atlas);
    for (Canvas* canvas : EventSystem::Current().Canvases()) {
      canvas->FitScreen();
      painter.PaintTree(canvas->Owner());
    }
  }

  Atlas atlas;
};

}  // namespace

void Canvas::OnTreeChanged() {
  FitScreen();
  Area().SetPivot({0, 0});
}

void Canvas::Awake() {
  OnTreeChanged();
  EventSystem::Current().Add(*this);
  World::Current().System<CanvasPainter>();
}

void Canvas::FitScreen() { Area().SetSize(Input::Current().CanvasSize()); }

void Group::Load(const Node& node) {
  Widget::Load(node);
  node.Read("alpha", _alpha);
  node.Read("interactable", _interactable);
  node.Read("blocks", _blocksPointer);
}

bool Group::Animate(std::string_view property, Vec4 value) {
  if (property == "alpha") _alpha = value.x;
  return property == "alpha";
}

}  // namespace engine::ui
