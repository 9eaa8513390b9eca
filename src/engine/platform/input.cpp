/*
 * Turns the queue of posted events into the state that one frame sees. BeginFrame first clears
 * what belonged to the last frame. The pointer's position and _down carry over.
 */
#include "engine/platform/input.h"

#include "engine/scene/world.h"

namespace engine {

Input& Input::Current() { return World::Current().System<Input>(); }

float Input::PixelsPerUnit() const {
  const Vec2 scale = Vec2{_pixels} / referenceSize;
  // The smaller scale lets the whole reference size fit: 2560x1080 gives min(1.33, 1) = 1 and a
  // canvas of 2560x1080.
  return std::min(scale.x, scale.y);
}

void Input::BeginFrame() {
  _pressed = _released = false;
  _wheel = 0;
  _keystrokes.clear();
  // The press or release itself is popped before the loop stops; what follows it waits for the
  // next frame.
  for (; !_queue.empty() && !_pressed && !_released; _queue.pop_front()) {
    const InputEvent& event = _queue.front();
    if (const auto* moved = std::get_if<PointerMoved>(&event)) {
      _pointer = moved->position;
    } else if (const auto* onScreen = std::get_if<PointerOnScreen>(&event)) {
      _pointer = Vec2{onScreen->share.x, 1 - onScreen->share.y} * CanvasSize();
    } else if (const auto* button = std::get_if<PointerButton>(&event)) {
      _pressed = button->down && !_down;
      _released = !button->down && _down;
      _down = button->down;
    } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
      _wheel += wheel->notches;
    } else {
      _keystrokes.push_back(std::get<Keystroke>(event));
    }
  }
}

}  // namespace engine
