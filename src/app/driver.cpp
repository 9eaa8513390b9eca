/*
 * Plays a game by posting input events and running frames. Launch comes first: it creates the
 * Application and brings up the scene, and the other calls work on that game or on the current
 * world. Time passes through RunFrame, which waits for real time when the server is outside and
 * throws what the game reported during the frame. Pointer and key calls end in Send, so each event
 * sent has been through a frame when the call returns.
 */
#include "app/driver.h"

#include <fmt/format.h>

#include <thread>

#include "app/application.h"
#include "app/room_report.h"
#include "engine/data/parse.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/picture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspect.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/screens/menu/solo_game.h"

namespace app {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// A move with the button down is cut into this many frames, so that the game sees the pointer
// travel and not jump.
constexpr int dragSteps = 10;
/// Long enough for one failed login and the next attempt.
constexpr float bootSeconds = 20;
/// A machine that cannot keep up drops frames beyond this, as the window does.
constexpr std::chrono::milliseconds longestBacklog{250};

long FramesIn(float seconds) { return std::lround(seconds / Time::frame); }

// Takes the text after the "@". Both numbers must parse, and there must be exactly two.
Vec2 ParsePoint(std::string_view text) {
  const auto numbers = SplitExactly(text, ",");
  Vec2 point;
  if (numbers.size() == 2 && Parse(numbers[0], point.x) && Parse(numbers[1], point.y)) return point;
  throw std::runtime_error("a point is written like @960,540");
}

}  // namespace

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Launch(const Options& options) {
  const bool stepped = options.server.url.empty();
  _game = std::make_unique<Application>(options, stepped ? Application::Pace::Stepped : Application::Pace::Driven);
  const std::chrono::duration<double> frameTime(stepped ? 0 : Time::frame / options.speed);
  // Rounded up, because FollowsRealTime() tests for more than zero: at a very high speed, a frame
  // time cut down to 0 ns would pass for the stepped pace.
  _frameTime = std::chrono::ceil<std::chrono::nanoseconds>(frameTime);
  _nextFrameDue = Clock::now();
  // Errors are gathered here and thrown by RunFrame once the frame is over. Several in one frame
  // are joined with "; ".
  _game->World().onError.Subscribe(_game->World(), [this](const std::exception& error) {
    _frameErrors += fmt::format("{}{}", _frameErrors.empty() ? "" : "; ", error.what());
    _hasGameFailed = true;
  });
  // Subscribed before the scene opens, so that the first shop of a match is not missed.
  WatchShops();
  OpenScene(options.scene);
}

void Driver::OpenScene(const std::string& scene) {
  // The start-up scene holds what the later ones rely on.
  const bool afterStartUp = scene == "MainMenu" || scene == "Gameplay";
  World& world = _game->World();
  world.LoadScene(afterStartUp ? "StartLoading" : scene);
  RunFrame();
  // The match is asked for from the start-up scene, after its first frame; the wait below then
  // sees it through to Gameplay.
  if (scene == "Gameplay") {
    game::MM::StateManager().SetLoad(true);
    game::StartNewSoloGame();
  }
  if (afterStartUp && !RunUntil([&] { return world.SceneName() == scene; }, bootSeconds)) {
    throw std::runtime_error(fmt::format("the game did not get from {} to {}", world.SceneName(), scene));
  }
}

net::FaultyLink& Driver::Link() const { return _game->Link(); }

void Driver::Enable(std::string_view path) { ObjectAt(path)->Get<ui::Selectable>()->SetInteractable(true); }

void Driver::Quit() {
  // The local takes the game over, so it is destroyed on return even if its Quit throws. A second
  // call finds null and does nothing.
  if (const auto game = std::move(_game)) game->Quit();
}

void Driver::Kill() { _game.reset(); }

void Driver::RunFrame() {
  if (FollowsRealTime()) {
    std::this_thread::sleep_until(_nextFrameDue);
    // Normally the next frame is due one frame time after the last. If the game is a whole second
    // behind, the due time is pulled up to 250 ms ago, and the rest is dropped.
    _nextFrameDue = std::max(_nextFrameDue + _frameTime, Clock::now() - longestBacklog);
  }
  World::Current().RunFrame();
  // The exchange empties the text, so that a caller who catches this does not meet the same error
  // again in the next frame. _hasGameFailed stays set.
  if (!_frameErrors.empty()) throw std::runtime_error("in the game: " + std::exchange(_frameErrors, {}));
}

void Driver::RunFrames(long count) {
  for (long frame = 0; frame < count; ++frame) RunFrame();
}

void Driver::Step(float seconds) { RunFrames(FramesIn(seconds)); }

void Driver::CatchUp() {
  // Read once: were it read again in the loop, a machine slower than the frame rate might never
  // get out.
  const Clock::time_point now = Clock::now();
  while (FollowsRealTime() && _nextFrameDue <= now) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. Time for two frames
  // gives three tests, and zero seconds gives one test without a frame.
  for (long framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Until(std::string_view path, float seconds) {
  if (RunUntil([path] { return Shown(path); }, seconds)) return;
  throw std::runtime_error(fmt::format("{} was not shown within {} s", path, seconds));
}

void Driver::Skip(double seconds) { _game->SkipServerTime(seconds); }

void Driver::Send(InputEvent event) {
  Input::Current().Post(std::move(event));
  RunFrame();
}

// Posts the move without running a frame, so that a press sent next arrives in the same frame. An
// object that is not shown is not scrolled to, and PointOf then throws.
void Driver::PointAt(std::string_view target) {
  if (Shown(target)) ui::ScrollIntoView(*ObjectAt(target));
  Input::Current().Post(PointerMoved{PointOf(target)});
}

void Driver::Press(std::string_view target) {
  PointAt(target);
  Send(PointerButton{true});
}

void Driver::Move(std::string_view target) {
  const Vec2 from = Input::Current().Pointer();
  const Vec2 to = PointOf(target);
  const int steps = Input::Current().IsPointerDown() ? dragSteps : 1;
  // With the button down, a move from x 100 to x 200 passes 110, 120 and so on. The last step has
  // the factor 1 and lands on the target itself.
  for (int step = 1; step <= steps; ++step) Send(PointerMoved{glm::mix(from, to, static_cast<float>(step) / steps)});
}

void Driver::Release() { Send(PointerButton{false}); }

void Driver::Click(std::string_view target) {
  Press(target);
  Release();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  // Before the press, which may hide or move the target, and so that a bad one leaves nothing held.
  const Vec2 end = PointOf(to);
  Press(from);
  // Given as a point, since Move would look a path up again and could fail if the press has hidden
  // the object.
  Move(fmt::format("@{},{}", end.x, end.y));
  Release();
}

void Driver::Wheel(std::string_view target, float notches) {
  Input::Current().Post(PointerMoved{PointOf(target)});
  Send(WheelTurned{notches});
}

void Driver::Type(std::string_view text) {
  const ObjectRef selected = ui::EventSystem::Current().Selected();
  if (!selected || !selected->IsActive() || !selected->Find<ui::InputField>()) {
    throw std::runtime_error("no field has the focus");
  }
  PressKey(Key::SelectAll);
  // With everything selected, typed text replaces the old. Empty text would leave it standing, so
  // Backspace clears it instead.
  Send(text.empty() ? Keystroke{Key::Backspace} : Keystroke{TextTyped{std::string(text)}});
  PressKey(Key::Enter);
}

void Driver::PressKey(Key key) { Send(Keystroke{key}); }

ObjectRef Driver::ObjectAt(std::string_view path) { return World::Current().Root().Get(path); }

bool Driver::Shown(std::string_view path) {
  const ObjectRef object = World::Current().Root().Find(path);
  return object && object->IsActive();
}

std::string Driver::Text(std::string_view path) {
  // No text at all is an error, but an object whose text is empty answers with an empty string.
  std::optional<std::string> text = ui::ReadText(*ObjectAt(path));
  if (!text) throw std::runtime_error(fmt::format("{} has no text", path));
  return std::move(*text);
}

// A point is taken as it is. A path must lead to an active object: one with a Rect gives its
// centre, and one in the scene is projected through the main camera.
Vec2 Driver::PointOf(std::string_view target) {
  if (target.starts_with('@')) return ParsePoint(target.substr(1));
  const ObjectRef object = ObjectAt(target);
  if (!object->IsActive()) throw std::runtime_error(fmt::format("{} is hidden", target));
  if (const auto* rect = object->Find<ui::Rect>()) return rect->Center();

  const Handle<Camera> camera = Camera::Main();
  if (!camera) throw std::runtime_error(fmt::format("no camera shows {}", target));
  const auto* collider = object->Find<Collider>();
  // The middle of the collider's volume is preferred, as an object's position may lie at its edge,
  // where a click could miss.
  return camera->WorldToScreen(collider ? collider->RayVolume(Collider::anyHeight).center : object->Position());
}

std::vector<std::string> Driver::Lint() { return ui::FindTextFaults(); }

void Driver::Shot(const std::filesystem::path& file) { SavePng(TakeScreenshot(), file); }

void Driver::Resize(glm::ivec2 pixels) {
  Input::Current().SetScreenPixels(pixels);
  // One frame at the new size, so that what is asked next is answered for it.
  RunFrame();
}

}  // namespace app
