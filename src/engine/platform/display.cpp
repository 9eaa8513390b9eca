/*
 * Drives the game from the window. Run sleeps until the next picture is due, turns SDL's events
 * into input, runs the game frames that have come due and then shows one picture, followed by one
 * chore. Events are taken before the frames so that these already see them. In the background
 * neither frames nor pictures are made; a minimised window stops just the pictures and their
 * chores.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <thread>

#include "engine/base/console.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/input.h"
#include "engine/platform/presenter.h"
#include "engine/platform/rest.h"
#include "engine/render/rehearsal.h"
#include "engine/render/renderer.h"
#include "engine/scene/chores.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Keys passed on as keys. Letters and other characters arrive through SDL_TEXTINPUT instead.
constexpr std::pair<SDL_Keycode, Key> keys[] = {{SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},
                                                {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
                                                {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};

void Paste() {
  // SDL allocates this text, so SDL_free has to release it. SDL gives an empty string when there
  // is nothing to paste, and that is not posted.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (text && *text) Input::Current().Post(Keystroke{TextTyped{text.get()}});
}

void PressKey(const SDL_KeyboardEvent& event, GlWindow& window) {
  const SDL_Keycode code = event.keysym.sym;
  // KMOD_GUI is the Command key on a Mac.
  const bool control = event.keysym.mod & (KMOD_CTRL | KMOD_GUI);
  // Comes before the lookup in `keys`, which would post an Enter as well. Repeats are swallowed,
  // so holding the keys down doesn't flip the window back and forth.
  if (code == SDLK_RETURN && (event.keysym.mod & KMOD_ALT)) {
    if (!event.repeat) window.ToggleFullscreen();
  } else if ((control && code == SDLK_v) || (code == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT))) {
    Paste();
  } else if (control && code == SDLK_a) {
    Input::Current().Post(Keystroke{Key::SelectAll});
  } else if (const auto* known = std::ranges::find(keys, code, &std::pair<SDL_Keycode, Key>::first);
             known != std::end(keys)) {
    Input::Current().Post(Keystroke{known->second});
  }
}

/// `point` is in the window's points from the top left.
void MovePointer(glm::ivec2 point, const GlWindow& window) {
  glm::ivec2 size;
  SDL_GetWindowSize(window.Native(), &size.x, &size.y);
  // Aims at the middle of the point and gives a share of the window: in a width of 100, x = 0
  // becomes 0.005 and x = 99 becomes 0.995. The lower limit of 1 avoids dividing by an empty size.
  Input::Current().Post(PointerOnScreen{(Vec2{point} + 0.5f) / Vec2{glm::max(size, 1)}});
}

// Keyboard, mouse wheel and window events count too. Their time goes into `_touched`, from which
// FramesPerPicture learns how long nothing has happened.
bool IsTouch(std::uint32_t type) {
  constexpr SDL_EventType touches[] = {SDL_WINDOWEVENT,     SDL_KEYDOWN,       SDL_TEXTINPUT, SDL_MOUSEMOTION,
                                       SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL};
  return std::ranges::find(touches, type) != std::end(touches);
}

}  // namespace

// The presenter uses the window and the renderer. Members are made in the order of their
// declaration, so both must be declared before it.
Display::Display(const DisplayOptions& options)
    : _window(std::make_unique<GlWindow>(options)),
      _renderer(std::make_unique<Renderer>()),
      _presenter(std::make_unique<Presenter>(_window->Native(), _renderer->LiveQuality() == Quality::Fast)) {}

// Defaulted here, where the types behind the unique_ptrs are complete, as deleting them requires.
Display::~Display() = default;

void Display::Run(World& world) {
  FramePacer pacer(FramePacer::Clock::now());
  while (!world.IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.Due(FramesPerPicture()));
    TakeEvents(world);
    // Taken before the background check, so frames that come due there are dropped instead of run.
    const int frames = pacer.TakeFrames(FramePacer::Clock::now());
    if (_inBackground) continue;
    // A frame may itself ask to quit, so the rest of a batch is not run after that.
    for (int frame = 0; frame < frames && !world.IsQuitRequested(); ++frame) world.RunFrame();
    // Minimised, the game goes on unseen.
    if (!(SDL_GetWindowFlags(_window->Native()) & SDL_WINDOW_MINIMIZED)) Show();
  }
}

void Display::Show() {
  const gl::Target& picture = _renderer->DrawLive();
  _renderer->TakeRepainted(_repainted);
  _presenter->Show(picture, _repainted);

  World& world = World::Current();
  Chores& chores = world.System<Chores>();
  // True just once, after the first picture has been handed to the presenter, so planning the
  // rehearsal doesn't hold that picture up.
  if (!std::exchange(_hasShown, true)) {
    console::Log(firstPictureLine);
    PlanRehearsal(*_renderer, chores);
  }
  // One call for each picture shown, which spreads the chores out over time.
  world.Guard([&] { chores.DoNext(); });
}

int Display::FramesPerPicture() const {
  return World::Current().System<Rest>().FramesPerPicture(_renderer->LiveQuality() == Quality::Fast,
                                                          FramePacer::Clock::now() - _touched);
}

// SDL reports the first finger as the mouse, so touch needs no events of its own.
void Display::TakeEvents(World& world) {
  Input& input = Input::Current();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (IsTouch(event.type)) _touched = FramePacer::Clock::now();
    switch (event.type) {
      case SDL_QUIT: world.RequestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        _inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        // Passes true on the way into the background and false on the return.
        world.Guard([&] { world.onPause(_inBackground); });
        break;
      case SDL_MOUSEMOTION: MovePointer({event.motion.x, event.motion.y}, *_window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // The button event carries its own position. Moving the pointer there first makes the
        // press land in the right place even if no motion came before it.
        MovePointer({event.button.x, event.button.y}, *_window);
        input.Post(PointerButton{event.type == SDL_MOUSEBUTTONDOWN});
        break;
      case SDL_MOUSEWHEEL: input.Post(WheelTurned{event.wheel.preciseY}); break;
      case SDL_TEXTINPUT: input.Post(Keystroke{TextTyped{event.text.text}}); break;
      case SDL_KEYDOWN: PressKey(event.key, *_window); break;
      default: break;
    }
  }
  // Done after the queue is empty, so a change of size among the events is already in effect.
  input.SetScreenPixels(_window->Pixels());
  // A window manager may come or go at any time. Asking costs the X server a round trip.
  if (const auto now = FramePacer::Clock::now(); now - _managerAsked >= std::chrono::seconds(1)) {
    _managerAsked = now;
    _window->NoticeManager();
  }
}

}  // namespace engine
