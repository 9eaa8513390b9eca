/*
 * Queues one small drawing per chore, each with a tiny draw list that leads the renderer down a
 * different path: plain, outlined or half-clear models, strokes, textures and scenery. Window
 * chores use the live quality, portrait chores always the fine one.
 */
#include "engine/render/rehearsal.h"

#include "engine/data/document.h"
#include "engine/model/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/chores.h"

namespace engine {
namespace {

constexpr glm::ivec2 portraitPixels{64};
constexpr Color halfClear{1, 1, 1, 0.5f};

/// In sight of a draw list that has no viewpoint.
ModelDraw Prop(Color tint = {}, bool outlined = false) {
  // Parsed on the first call and shared by all props after that.
  static const auto box = Model::Read(ParseDocument(R"(<model><box size="0.1"/></model>)"));
  return {.model = box, .bones = {Mat4{1}}, .material = {.tint = tint}, .blend = Blend::Opaque, .outlined = outlined};
}

DrawList WithModels(std::vector<ModelDraw> models, std::vector<ModelDraw> scenery = {}) {
  DrawList list;
  // Moves the eye back by half a unit, so that the prop at the origin lies before it.
  list.view.frame[3].z = -0.5f;
  list.models = std::move(models);
  list.scenery = std::move(scenery);
  return list;
}

DrawList WithStroke(const Brush& brush) {
  DrawList list;
  list.BeginStroke(brush, {});
  list.AddCard({.size = Vec2{0.1f}, .color = Vec4{1}}, Facing::Upright, Mat4{1});
  return list;
}

}  // namespace

// Nothing is drawn during this call. The shader compiler is released by the last chore added,
// since compiling another shader after that would have to bring it back.
void PlanRehearsal(Renderer& renderer, Chores& chores) {
  const auto asInWindow = [&](DrawList list) {
    // The list is moved into the chore, which outlives this call, while the renderer is only
    // referred to.
    chores.Add([&renderer, list = std::move(list)] { renderer.DrawSceneAlone(list, renderer.LiveQuality()); });
  };
  const auto asPortrait = [&](DrawList list) {
    chores.Add([&renderer, list = std::move(list)] {
      // The target is asked for when the chore runs, so its memory is also claimed then and not
      // while planning.
      renderer.DrawScene(list, renderer.PortraitTarget(portraitPixels), Quality::Fine, 1);
    });
  };

  asInWindow(WithModels({Prop()}));
  asInWindow(WithModels({Prop({}, true)}));
  asInWindow(WithModels({Prop(halfClear)}));
  asPortrait(WithModels({Prop()}));
  asPortrait(WithModels({Prop({}, true)}));
  asPortrait(WithModels({Prop(halfClear)}));
  for (const Layer layer : {Layer::Air, Layer::Top}) asInWindow(WithStroke({.layer = layer}));
  // Twice, since scenery is smoothed from its second picture on.
  asInWindow(WithModels({}, {Prop()}));
  asInWindow(WithModels({}, {Prop()}));
  for (int texture = 0; texture < std::ssize(Brush::TextureFiles()); ++texture) {
    asInWindow(WithStroke({.texture = texture}));
  }
  // Its tables take megabytes.
  chores.Add(glReleaseShaderCompiler);
}

}  // namespace engine
