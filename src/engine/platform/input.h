// The pointer, the keyboard and the size of the screen, as the game sees them. One per world.
// The window or the driver posts what happens; each frame takes it in before anything else runs.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Key { Enter, Escape, Backspace, Delete, Tab, Left, Right, Home, End, SelectAll };

// Positions are in canvas units from the bottom left. Mouse and touch are one pointer.
struct PointerMoved {
  Vec2 position;
};
/// From the window's top left, in shares of its size: placed on the canvas as it is when the event is taken in, so
/// that the screen may change its size meanwhile.
struct PointerOnScreen {
  Vec2 share;
};
struct PointerButton {
  bool down;
};
struct WheelTurned {
  float notches;  ///< Positive is away from the player.
};
struct TextTyped {
  std::string text;  ///< Pasted text too.
};
using Keystroke = std::variant<Key, TextTyped>;
using InputEvent = std::variant<PointerMoved, PointerOnScreen, PointerButton, WheelTurned, Keystroke>;

class Input {
 public:
  static inline const Vec2 referenceSize{1920, 1080};

  static Input& Current();

  Vec2 Pointer() const { return _pointer; }
  bool IsPointerDown() const { return _down; }
  /// In this frame.
  bool WasPointerPressed() const { return _pressed; }
  bool WasPointerReleased() const { return _released; }
  float Wheel() const { return _wheel; }
  const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

  /// The reference size, grown in one direction to the screen's shape.
  Vec2 CanvasSize() const { return Vec2{_pixels} / PixelsPerUnit(); }
  glm::ivec2 ScreenPixels() const { return _pixels; }
  float PixelsPerUnit() const;

  void SetScreenPixels(glm::ivec2 pixels) { _pixels = glm::max(pixels, 1); }
  void Post(InputEvent event) { _queue.push_back(std::move(event)); }
  bool HasPendingEvents() const { return !_queue.empty(); }

  /// Takes in events up to the next press or release, so that a quick click still lasts a frame.
  void BeginFrame();

 private:
  std::deque<InputEvent> _queue;
  glm::ivec2 _pixels{1280, 720};
  Vec2 _pointer{-1000};
  bool _down = false;
  bool _pressed = false;
  bool _released = false;
  float _wheel = 0;
  std::vector<Keystroke> _keystrokes;
};

}  // namespace engine
