// A world with a 1920×1080 canvas, and a pointer and keyboard to work it with.
#pragma once

#include <fmt/format.h>

#include "engine/platform/input.h"
#include "engine/ui/rect.h"
#include "support/world_test.h"

namespace engine::ui {

class UiTest : public support::WorldTest {
 protected:
  void Show(std::string_view xml) {
    canvas = Build(fmt::format(R"(<canvas name="Canvas"><include file="ui/theme.xml"/>{}</canvas>)", xml));
  }

  /// Left, bottom, right and top on the canvas.
  std::vector<int> Sides(std::string_view path) const {
    const Box box = canvas->Get<Rect>(path)->CanvasBox();
    const glm::ivec4 sides = glm::round(Vec4{box.min, box.max});
    return {sides.x, sides.y, sides.z, sides.w};
  }

  Vec2 CenterOf(std::string_view path) const { return canvas->Get<Rect>(path)->Center(); }

  void Do(InputEvent event) {
    Input::Current().Post(std::move(event));
    world.RunFrame();
  }

  void Drag(Vec2 from, Vec2 to) {
    Do(PointerMoved{from});
    Do(PointerButton{true});
    Do(PointerMoved{(from + to) / 2.0f});
    Do(PointerMoved{to});
    Do(PointerButton{false});
  }

  void Click(std::string_view path) { Drag(CenterOf(path), CenterOf(path)); }

  ObjectRef canvas;
};

}  // namespace engine::ui
