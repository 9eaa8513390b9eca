// A monkey that plays at random: it clicks, drags and types on whatever the pointer can reach, presses keys, lets
// time run, cuts the link to the server for a while, and now and then quits, or is killed, and starts again on the same
// home. It fails on an exception in the game, and on a screen that offers nothing to press for too long outside a
// fight or a wait.
//   VARNHOLM_MONKEY_SEED=N replays a run, VARNHOLM_MONKEY_SECONDS=S sets the game time of the long one, and
//   VARNHOLM_MONKEY_TRACE=1 lists every action.
#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "game/match/i_game_manager.h"
#include "net/faulty_link.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// Longest time without a usable control on a screen that should have one.
constexpr double patienceSeconds = 30;
/// The same during a fight, a wait or a loading page, which move on by themselves.
constexpr double waitingPatienceSeconds = 300;

struct Target {
  Vec2 point;
  std::string path;
};

std::uint32_t SeedFromEnvironment() {
  if (const char* text = std::getenv("VARNHOLM_MONKEY_SEED")) return static_cast<std::uint32_t>(std::stoul(text));
  return std::random_device()();
}

bool TakesPointer(const Object& object) {
  const auto* rect = object.Find<ui::Rect>();
  return rect && std::ranges::any_of(rect->Widgets(), [](const ui::Widget* widget) {
           using enum ui::PointerAction;
           return widget->IsRunning() && (widget->Takes(Click) || widget->Takes(Down) || widget->Takes(BeginDrag));
         });
}

bool IsOnCanvas(Vec2 point) {
  const Vec2 size = Input::Current().CanvasSize();
  return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

/// The controls under their own middle: the hit goes to them, or to something below them that passes it up.
void AddControls(const Object& object, std::vector<Target>& targets) {
  if (!object.IsActive()) return;
  const auto* selectable = object.Find<ui::Selectable>();
  if (TakesPointer(object) && (!selectable || selectable->IsUsable())) {
    const Vec2 point = object.Get<ui::Rect>()->Center();
    ObjectRef hit = IsOnCanvas(point) ? ui::EventSystem::Current().HitAt(point) : ObjectRef();
    while (hit && !TakesPointer(*hit)) hit = hit->Parent();
    if (hit && hit.Pointer() == &object) targets.push_back({point, object.Path()});
  }
  for (const auto& child : object.OwnedChildren()) AddControls(*child, targets);
}

/// Board plates, heroes and hand places that a ray from the pointer reaches, where no UI covers them.
void AddBodies(const Object& object, const Camera& camera, std::vector<Target>& targets,
               std::set<const Object*>& seen) {
  if (!object.IsActive()) return;
  if (const auto* collider = object.Find<Collider>(); collider && collider->IsRunning()) {
    const Vec2 point = camera.WorldToScreen(collider->RayVolume(Collider::anyHeight).center);
    if (IsOnCanvas(point) && !ui::EventSystem::Current().HitAt(point)) {
      const auto hit = Physics::Current().Raycast(camera.ScreenToRay(point));
      if (hit && seen.insert(hit->object.Pointer()).second) targets.push_back({point, hit->object->Path()});
    }
  }
  for (const auto& child : object.OwnedChildren()) AddBodies(*child, camera, targets, seen);
}

std::string PointText(Vec2 point) { return fmt::format("@{},{}", point.x, point.y); }

class Monkey : public support::GameTest {
 protected:
  struct Figures {
    double gameSeconds = 0;
    long steps = 0;
    int restarts = 0;
    std::set<std::string> screens;
    std::map<std::string, double> secondsIn;  ///< By scene, and by mode for a match.
  };

  void Play(double gameSeconds) {
    const std::uint32_t seed = SeedFromEnvironment();
    fmt::print("monkey seed {} (VARNHOLM_MONKEY_SEED={} replays it)\n", seed, seed);
    _random.seed(seed);
    try {
      Begin();
      while (_figures.gameSeconds < gameSeconds) {
        ++_figures.steps;
        Act();
        Count();
      }
    } catch (const std::exception& error) {
      std::string recent;
      for (const std::string& line : _recent) recent += "\n  " + line;
      FAIL() << fmt::format("seed {}, step {}, {:.0f} s of game time: {}\nlast actions:{}", seed, _figures.steps,
                            _figures.gameSeconds, error.what(), recent);
    }
    fmt::print("monkey: {:.0f} s of game time, {} steps, {} restarts, {} screens:\n", _figures.gameSeconds,
               _figures.steps, _figures.restarts, _figures.screens.size());
    for (const auto& [where, seconds] : _figures.secondsIn) fmt::print("  {:.0f} s in {}\n", seconds, where);
    for (const std::string& screen : _figures.screens) fmt::print("  {}\n", screen);
  }

 private:
  void Begin() {
    Start(Chance(0.2) ? "Splash" : "MainMenu");
    Aim();
  }

  /// Picks what this life of the game heads for, so that random play also gets into each kind of match.
  void Aim() {
    static const std::vector<std::string> goals{
        "Button_Continue",     "Button_Endurance",     "Button_Tutorial",    "Button_SoloRanked",
        "Button_SoloUnranked", "Button_PartyUnranked", "Button_SandboxMode", ""};
    _goal = OneOf(goals);
    _worldSeconds = Time::UnscaledNow();
  }

  /// The goal's toggle or button, when the pointer can reach it.
  const Target* Nudge(const std::vector<Target>& targets) const {
    if (_goal.empty() || SceneName() != "MainMenu") return nullptr;
    const bool isOnline = _goal.starts_with("Button_Solo") || _goal.starts_with("Button_Party");
    for (const std::string& name : {_goal, std::string(isOnline ? "Toggle_Multiplayer" : "Toggle_SinglePlayer")}) {
      const auto target =
          std::ranges::find_if(targets, [&](const Target& t) { return t.path.ends_with("MenuPage/" + name); });
      if (target != targets.end()) return &*target;
    }
    return nullptr;
  }

  void Note(std::string line) {
    if (_isTracing) fmt::print("{:.1f} {}: {}\n", _figures.gameSeconds, Screen(), line);
    _recent.push_back(std::move(line));
    if (_recent.size() > 20) _recent.pop_front();
  }

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }
  template <typename T>
  const T& OneOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

  std::vector<Target> Targets() const {
    std::vector<Target> targets;
    for (const ui::Canvas* canvas : ui::EventSystem::Current().Canvases()) AddControls(canvas->Owner(), targets);
    if (const Handle<Camera> camera = Camera::Main(); camera && camera->IsRunning()) {
      std::set<const Object*> seen;
      AddBodies(World::Current().Root(), *camera, targets, seen);
    }
    return targets;
  }

  bool IsFieldFocused() const {
    const ObjectRef selected = ui::EventSystem::Current().Selected();
    return selected && selected->IsActive() && selected->Find<ui::InputField>();
  }

  /// Whether the screen moves on by itself: a loading page, a fight, or a wait for the server.
  bool IsWaiting() const {
    if (SceneName() != "MainMenu" && SceneName() != "Gameplay") return true;
    if (Shown("Canvas/WaitPopUp")) return true;
    return SceneName() == "Gameplay" && game::MM::GameManager().GetCurrentPhase() != game::GamePhase::SHOP;
  }

  std::string RandomText() {
    static const std::vector<std::string> pieces{"a",  "Z",   "7", " ", "_",  "-",    ".",  "'", "\"", "%s",
                                                 "{}", "<b>", "ä", "€", "中", "🙂", "\\", "/", "\t", "Aldric"};
    if (Chance(0.05)) return {};
    // A name that the server takes, often enough to get past the first run.
    if (Chance(0.5)) return fmt::format("Monkey{}", Below(100000));
    std::string text;
    const int length = Chance(0.05) ? 300 : 1 + Below(24);
    for (int i = 0; i < length; ++i) text += OneOf(pieces);
    return text;
  }

  void Act() {
    const std::vector<Target> targets = Targets();
    CheckWayOn(targets);
    const int roll = Below(100);
    // A match is mostly left to run, so that some reach their end.
    const bool inMatch = SceneName() == "Gameplay" && !_goal.empty();
    if (roll < 1 && Chance(inMatch ? 0.3 : 0.5)) return RestartGame();
    if (inMatch && Chance(0.6)) {
      // A single-player shop waits for the ready button.
      const auto ready =
          std::ranges::find_if(targets, [](const Target& t) { return t.path.ends_with("/Image_Ready"); });
      if (ready == targets.end() || Chance(0.7)) return Wait(2 + static_cast<float>(Below(40)) / 10);
      Note(fmt::format("click {}", ready->path));
      Click(PointText(ready->point));
      return Step(1);
    }
    if (roll < 10) return Wait(0.5f + static_cast<float>(Below(80)) / 10);
    if ((roll < 18 || Chance(0.25)) && IsFieldFocused()) {
      const std::string text = RandomText();
      Note(fmt::format("type \"{}\"", text));
      return Type(text);
    }
    if (roll == 23 && Chance(0.3)) {
      Note("link cut for a while");
      Link().SetState(Chance(0.5) ? net::FaultyLink::State::Cut : net::FaultyLink::State::Silent);
      Step(static_cast<float>(1 + Below(20)));
      Link().SetState(net::FaultyLink::State::Working);
      return;
    }
    if (roll < 23) {
      static const std::vector<std::pair<Key, const char*>> keys{
          {Key::Escape, "escape"}, {Key::Enter, "enter"}, {Key::Tab, "tab"}, {Key::Backspace, "backspace"}};
      const auto& [key, name] = OneOf(keys);
      Note(fmt::format("key {}", name));
      return PressKey(key);
    }
    if (targets.empty()) return Wait(1);
    if (const Target* nudge = Nudge(targets); nudge && roll < 50) {
      Note(fmt::format("click {}", nudge->path));
      Click(PointText(nudge->point));
      return Step(1);
    }
    const Target& target = OneOf(targets);
    if (roll < 35) {
      // Mostly onto another control, else anywhere, such as off the board.
      const Vec2 size = Input::Current().CanvasSize();
      const Target to = Chance(0.7)
                            ? OneOf(targets)
                            : Target{Vec2{Below(static_cast<int>(size.x)), Below(static_cast<int>(size.y))}, "a point"};
      Note(fmt::format("drag {} {} {}", target.path, to.path, PointText(to.point)));
      Drag(PointText(target.point), PointText(to.point));
    } else if (roll < 38) {
      Note(fmt::format("wheel {}", target.path));
      Wheel(PointText(target.point), static_cast<float>(Below(7) - 3));
    } else {
      Note(fmt::format("click {}", target.path));
      Click(PointText(target.point));
    }
    // Sometimes at once, as a quick double press does.
    if (Chance(0.7)) Step(0.2f);
  }

  void Wait(float seconds) {
    Note(fmt::format("step {}", seconds));
    Step(seconds);
  }

  void RestartGame() {
    Count();
    Note("restart");
    ++_figures.restarts;
    const std::string scene = Chance(0.2) ? "Splash" : "MainMenu";
    if (Chance(0.25)) {
      Note("killed");
      Kill();
      Start(scene);
    } else {
      Restart(scene);
    }
    Aim();
  }

  void CheckWayOn(const std::vector<Target>& targets) {
    if (!targets.empty()) {
      _stuckSince.reset();
      return;
    }
    const double now = _figures.gameSeconds;
    if (!_stuckSince) _stuckSince = now;
    const double patience = IsWaiting() ? waitingPatienceSeconds : patienceSeconds;
    if (now - *_stuckSince > patience) {
      throw std::runtime_error(fmt::format("no way on from {} for {:.0f} s", Screen(), now - *_stuckSince));
    }
  }

  /// The scene and what its canvas shows on top.
  static std::string Screen() {
    std::string screen = SceneName();
    const ObjectRef canvas = World::Current().Root().Find("Canvas");
    if (!canvas) return screen;
    for (const auto& child : canvas->OwnedChildren()) {
      if (child->IsActive() && (child->Name().ends_with("Page") || child->Name().find("Pop") != std::string::npos ||
                                child->Name().ends_with("SignIn"))) {
        screen += "/" + child->Name();
      }
    }
    return screen;
  }

  void Count() {
    const double now = Time::UnscaledNow();
    _figures.gameSeconds += now - _worldSeconds;
    const bool isMatch = SceneName() == "Gameplay" && !_goal.empty() && _goal != "Button_SandboxMode";
    _figures.secondsIn[isMatch ? "Gameplay, aiming at " + _goal.substr(7) : SceneName()] += now - _worldSeconds;
    _worldSeconds = now;
    _figures.screens.insert(Screen());
  }

  Figures _figures;
  std::mt19937 _random;
  std::deque<std::string> _recent;
  double _worldSeconds = 0;
  std::optional<double> _stuckSince;
  std::string _goal;
  bool _isTracing = std::getenv("VARNHOLM_MONKEY_TRACE") != nullptr;
};

TEST_F(Monkey, PlaysAFewMinutesWithoutAFaultOrADeadEnd) { Play(300); }

using LongMonkey = Monkey;

TEST_F(LongMonkey, PlaysLongerWithoutAFaultOrADeadEnd) {
  const char* seconds = std::getenv("VARNHOLM_MONKEY_SECONDS");
  Play(seconds ? std::stod(seconds) : 7200);
}

}  // namespace
