/*
 * Builds data files into a fresh world, points a camera at them, runs frames up to each asked time
 * and takes a picture there. The helpers reach the world and the screen through World::Current and
 * Input::Current, so a World must be alive and the screen size set before they run. Shoot keeps
 * that order: world, pixels, objects and camera, then times, then frames. TakeView also serves
 * worlds that were set up elsewhere, and DrawLabel makes a small world just for its text.
 */
#include "studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/animation/animator.h"
#include "engine/data/document.h"
#include "engine/model/model.h"
#include "engine/platform/input.h"
#include "engine/render/model_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/portrait.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace sheet {
namespace {

using namespace engine;

const Vec3 boardCenter{0, 0, 4};

ObjectRef Build(const std::string& xml) { return SceneBuilder::Build(ParseDocument(xml), World::Current().Root()); }

/// A scene, a template, a model, or the object inside a file such as a hero's.
ObjectRef BuildFile(const std::string& file) {
  // Drops the seven characters of models/ and returns the model itself, without a holder around
  // it.
  if (file.starts_with("models/")) return Build(fmt::format(R"(<model name="Model" src="{}"/>)", file.substr(7)));
  const Node root = LoadDocument(file + ".xml");
  ObjectRef holder = Object::Create("Subject");
  if (root.Element() == "scene") {
    // The scene goes straight under the root and the holder stays empty. Moving the subject
    // therefore leaves the scene in place, and a time in percent finds no animator.
    SceneBuilder::BuildChildren(root, World::Current().Root());
  } else {
    // A root with a name but no id is itself the object. Otherwise its object child is built, or
    // the root if there is none.
    const Node* inner = root.Has("name") && !root.Has("id") ? &root : root.FindChild("object");
    SceneBuilder::Build(inner ? *inner : root, *holder)->SetActive(true);
  }
  return holder;
}

void AddCamera(const Setup& setup, Vec3 subject) {
  if (setup.view == "game") {
    Build(R"(<camera name="Camera" position="0 7.1 -4.2" rotation="47 0 0"/>)");
    return;
  }
  const std::map<std::string, Vec3> turns{
      {"front", {12, 205, 0}}, {"side", {8, 270, 0}}, {"back", {47, 15, 0}}, {"above", {47, 195, 0}}};
  // The portrait views and own get no camera here: RenderPortrait frames the former, and the scene
  // brings its own for the latter.
  if (!turns.contains(setup.view)) return;
  constexpr float distance = 9;
  const float canvasShare = Input::referenceSize.y / Input::Current().CanvasSize().y;
  // The angle that spans the view's height at this distance: a span of 2 at 9 units, with a share
  // of 1, gives 2 * atan(1 / 9), about 12.7 degrees.
  const float fieldOfView = 2 * glm::degrees(std::atan(setup.span / 2 / distance * canvasShare));
  const ObjectRef camera = Build(fmt::format(R"(<camera name="Camera" field-of-view="{}"/>)", fieldOfView));
  camera->SetRotation(Euler(turns.at(setup.view)));
  // Aims a little above the ground: 0.7 for a span of 2, and never more than 1. The rotation has
  // to be set first, since Forward follows from it.
  camera->SetPosition(subject + Vec3{0, std::min(setup.span * 0.35f, 1.0f), 0} - camera->Forward() * distance);
}

/// Two armies that face each other, every other cell taken.
void PlaceInArmy(Object& subject, int index) {
  const int rank = index / 2;
  const int row = rank / 4;
  // Index 11 has rank 5 and row 1, so x is -0.5 and z is -1.5. Being odd, it is turned by 180
  // degrees and stands at (0.5, 0, 5.5).
  const float x = static_cast<float>(rank % 4 * 2 + row % 2) - 3.5f;
  const Quat side = Euler({0, index % 2 * 180, 0});
  subject.SetRotation(side);
  subject.SetPosition(boardCenter + side * Vec3{x, 0, -0.5f - static_cast<float>(row)});
}

/// "0.4" is seconds; "40%" is of the clip.
float Seconds(const std::string& time, const Object& subject) {
  if (!time.ends_with('%')) return std::stof(time);
  const Animator* animator = subject.FindBelow<Animator>();
  if (!animator) throw std::runtime_error("A time in percent needs an animator");
  // The number is read up to the percent sign: 40% of a clip of 2.5 seconds is 1 second. The clip
  // must already be playing, so SetUp comes first.
  return std::stof(time) / 100 * animator->Current().clip->length;
}

void PrintTiming() {
  constexpr int pictures = 60;
  std::vector<double> times;
  PictureStats stats;
  for (int i = 0; i < pictures; ++i) {
    const auto start = std::chrono::steady_clock::now();
    stats = DrawUnseenPicture();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Taken before sorting, which would lose which one came first.
  const double first = times.front();
  std::ranges::sort(times);
  fmt::print("first_ms={:.1f} best_ms={:.1f} median_ms={:.1f} draw_calls={} triangles={}\n", first, times.front(),
             times[pictures / 2], stats.drawCalls, stats.triangles);
}

Bitmap TakePicture(const Object& subject, const Setup& setup) {
  // Portraits bypass TakeView, so live and timed have no effect on them.
  if (setup.view == "bust" || setup.view == "figure") {
    return RenderPortrait(
        subject,
        {.pixels = setup.pixels, .framing = setup.view == "bust" ? Framing::Bust : Framing::Figure, .matched = true});
  }
  return TakeView(setup);
}

std::string Describe(const std::string& file, const Object& subject) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  const std::string name = file.substr(file.rfind('/') + 1);
  const ModelRenderer* renderer = subject.FindBelow<ModelRenderer>();
  // The number is the triangle count of the one renderer found, at three indices each.
  return renderer ? fmt::format("{} ({})", name, renderer->GetModel()->BakedMesh().indices.size() / 3) : name;
}

/// Leaves the first file's object as the subject.
ObjectRef SetUp(const std::vector<std::string>& files, const Setup& setup) {
  const Vec3 place = setup.at.empty() ? boardCenter : Vec3{setup.at[0], setup.at[1], setup.at[2]};
  if (!setup.board.empty()) BuildFile("boards/" + setup.board);
  std::vector<ObjectRef> subjects;
  for (const std::string& file : files) {
    const ObjectRef subject = subjects.emplace_back(BuildFile(file));
    if (!file.starts_with("boards/")) subject->SetPosition(place);
    // Replaces the place set above, so with several files setup.at moves only the point that the
    // camera looks at.
    if (files.size() > 1) PlaceInArmy(*subject, static_cast<int>(subjects.size()) - 1);
    Animator* animator = subject->FindBelow<Animator>();
    if (!animator || setup.clip.empty()) continue;
    animator->SetBool(setup.clip, true);  // Or a transition would lead straight out of a clip such as Run.
    animator->Play(setup.clip);
  }
  // Looked up after all files are built, so a path can lead into them.
  for (const std::string& path : setup.shown) World::Current().Root().Get(path)->SetActive(true);
  AddCamera(setup, place);
  // There must be at least one file.
  return subjects.front();
}

}  // namespace

std::vector<Shot> Shoot(const std::vector<std::string>& files, const Setup& setup) {
  World world;
  Input::Current().SetScreenPixels(setup.pixels);
  const ObjectRef subject = SetUp(files, setup);
  std::vector<float> times;
  times.reserve(setup.times.size());
  // Worked out before the first frame, while each animator is still on the clip that SetUp chose.
  for (const std::string& time : setup.times) times.push_back(Seconds(time, *subject));

  std::vector<Shot> shots;
  for (std::size_t i = 0; i < times.size(); ++i) {
    while (!Time::Reached(Time::Now(), times[i])) world.RunFrame();
    // The first picture names the file; later ones show only their time, as it was typed.
    shots.push_back({TakePicture(*subject, setup), i == 0 ? Describe(files.front(), *subject) : setup.times[i]});
  }
  return shots;
}

Bitmap TakeView(const Setup& setup) {
  // Measured anew for each picture, before it is taken.
  if (setup.timed) PrintTiming();
  return setup.live ? TakeLivePicture() : TakeScreenshot();
}

Bitmap DrawLabel(const std::string& text, glm::ivec2 pixels) {
  World world;
  Input::Current().SetScreenPixels(pixels);
  // Text at 70% of the label's height: 14 of 20 pixels, converted to canvas units. The screen size
  // must be set before PixelsPerUnit is read.
  const float fontSize = 0.7f * static_cast<float>(pixels.y) / Input::Current().PixelsPerUnit();
  Build(fmt::format(R"(<canvas name="Canvas"><text name="Label" anchor="fill" font-size="{}">{}</text></canvas>)",
                    fontSize, text));
  return TakeScreenshot();
}

}  // namespace sheet
