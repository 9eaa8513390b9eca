/*
 * Checks what can be read on the running canvases, reads texts out and scrolls objects into view.
 * FindTextFaults walks each canvas from its root, and CollectFaults carries the visible box down,
 * narrowed by each clipping rectangle. FaultOf judges a single text against that box, in canvas
 * units.
 */
#include "engine/ui/inspect.h"

#include <fmt/format.h>

#include <limits>

#include "engine/platform/window_size.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

constexpr float tolerance = 1;

/// Empty when there is none.
std::string FaultOf(const Text& text, Box visible) {
  // The first fault found is the only one reported, and a text without glyphs or colour has none.
  const TextLayout& layout = text.Glyphs();
  if (layout.glyphs.empty() || text.GetColor().a <= 0) return {};
  const float smallest = std::ranges::min(layout.glyphs, {}, &PlacedGlyph::size).size;
  // Rounded first, so that a height of 13.6 counts as 14.
  if (std::round(smallest) < smallestTextUnits) return fmt::format("is only {:.0f} units high", smallest);
  if (text.Scrolls()) return {};
  if (layout.overflows) {
    return fmt::format("needs {:.0f}x{:.0f} but has {:.0f}x{:.0f}", layout.ink.Size().x, layout.ink.Size().y,
                       layout.room.x, layout.room.y);
  }
  const Vec2 corner = text.PaintedBox().min;
  // The ink is measured from the corner of the painted box, so it is moved there before it is
  // taken to the canvas.
  const Box ink = Box{corner + layout.ink.min, corner + layout.ink.max}.Transformed(text.Owner().Matrix());
  const Vec2 lost = ink.Size() - ink.Intersect(visible).Size();
  return std::max(lost.x, lost.y) > tolerance ? "is cut off or leaves the screen" : "";
}

void CollectFaults(const Object& object, Box visible, std::vector<std::string>& faults) {
  if (!object.IsActive()) return;
  if (const Group* group = object.Find<Group>(); group && group->Alpha() <= 0) return;
  for (const auto& component : object.Components()) {
    const auto* text = dynamic_cast<const Text*>(component.get());
    const std::string fault = text && text->IsRunning() ? FaultOf(*text, visible) : "";
    if (!fault.empty()) faults.push_back(fmt::format("{}: \"{}\" {}", object.Path(), text->Plain(), fault));
  }
  // Comes after the object's own texts, so the clip binds only what is below. The box is passed by
  // value, which leaves siblings untouched.
  if (const Rect* rect = object.Find<Rect>(); rect && rect->Clips()) visible = visible.Intersect(rect->CanvasBox());
  if (const ScrollView* view = object.Find<ScrollView>()) {
    const int axis = view->IsVertical() ? 1 : 0;
    // Content beyond the view along its axis can be scrolled to, so only the other axis still
    // limits it.
    visible.min[axis] = std::numeric_limits<float>::lowest();
    visible.max[axis] = std::numeric_limits<float>::max();
  }
  for (const auto& child : object.OwnedChildren()) CollectFaults(*child, visible, faults);
}

}  // namespace

std::vector<std::string> FindTextFaults() {
  std::vector<std::string> faults;
  for (Canvas* canvas : EventSystem::Current().Canvases()) {
    // The boxes read next depend on the canvas being fitted to the screen.
    canvas->FitScreen();
    CollectFaults(canvas->Owner(), canvas->Area().CanvasBox(), faults);
  }
  return faults;
}

std::optional<std::string> ReadText(const Object& object) {
  // A field goes before a text because it knows the real value, where its text object may show a
  // mask. An empty field answers an empty string, not nothing.
  if (const InputField* field = object.Find<InputField>()) return field->Value();
  if (const Text* text = object.Find<Text>()) return text->Plain();
  for (const auto& child : object.OwnedChildren()) {
    if (auto text = child->IsActiveSelf() ? ReadText(*child) : std::nullopt) return text;
  }
  return {};
}

void ScrollIntoView(const Object& object) {
  // Goes from the inside out, so nested views each get their turn.
  for (ObjectRef above = object.Parent(); above; above = above->Parent()) {
    if (ScrollView* view = above->Find<ScrollView>()) view->Reveal(object);
  }
}

}  // namespace engine::ui
