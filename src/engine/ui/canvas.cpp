/*
 * Paints the UI trees into the overlay and holds components that shade whole subtrees. A canvas
 * that awakes registers with the event system and asks the world for the painter, which at each
 * overlay call fits the running canvases to the screen and paints them with one atlas that lasts
 * across pictures. Group and Appear only multiply their values into the shading passed to them.
 */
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
const RegisterComponent<Appear> appearRegistration("appear");

/// The world system that answers the renderer's call for the overlay.
class CanvasPainter final : public Trackable {
 public:
  CanvasPainter() {
    World& world = World::Current();
    world.System<OverlayPainters>().onPaint.Subscribe(*this, &CanvasPainter::Paint);
    world.onSceneLoaded.Subscribe(*this, [this](const std::string&) { atlas.MakeRoom(); });
  }

  /// Whether pictures follow one another, as in a window.
  bool IsWatched() const { return Time::UnscaledNow() - paintBeforeLast < longestGap; }

 private:
  static constexpr double longestGap = 0.25;

  void Paint(Overlay& overlay) {
    // Two paint times are kept, so that a single paint does not count as watched: the one before
    // it must also be less than 0.25 seconds old.
    paintBeforeLast = std::exchange(lastPaint, Time::UnscaledNow());
    Painter painter(overlay, atlas);
    for (Canvas* canvas : EventSystem::Current().Canvases()) {
      canvas->FitScreen();
      painter.PaintTree(canvas->Owner());
      for (const auto& child : canvas->Owner().OwnedChildren()) {
        if (child->IsActive()) overlay.screens.push_back(child.get());
      }
    }
  }

  Atlas atlas;
  double lastPaint = -longestGap;
  double paintBeforeLast = -longestGap;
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

void Appear::Load(const Node& node) {
  Widget::Load(node);
  node.Read("seconds", _seconds);
  node.Read("alpha", _alpha);
  node.Read("scale", _scale);
}

void Appear::OnEnable() {
  // Zero lies in the past, so Shade then leaves the object at rest.
  _endsAt = World::Current().System<CanvasPainter>().IsWatched() ? Time::UnscaledNow() + _seconds : 0;
}

void Appear::Shade(Shading& shading) const {
  const auto left = static_cast<float>(_endsAt - Time::UnscaledNow());
  // This also ends a fade of zero seconds before the division below. With 0.05 of 0.2 seconds
  // left, the progress is 0.75.
  if (left <= 0) return;
  const float progress = 1 - left / _seconds;
  shading.alpha *= glm::mix(_alpha, 1.0f, Eased(Ease::Out, progress));
  shading.scale *= glm::mix(_scale, 1.0f, Eased(Ease::OutBack, progress));
}

}  // namespace engine::ui
