/*
 * Notes its owner's position at each update and draws a ribbon from the present position back
 * through samples of the last `_life` seconds. Noting and looking up both use Age() as their
 * clock.
 */
#include "engine/render/trail.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

const RegisterComponent<Trail> registration("trail");

}  // namespace

void Trail::Load(const Node& node) {
  _ribbon.Read(node);
  node.Read("life", _life);
}

void Trail::OnEnable() {
  Drawable::OnEnable();
  Clear();
}

void Trail::Update() { _record.Note(Age(), Owner().Position(), _life); }

void Trail::Draw(DrawList& list) const {
  constexpr int pieces = 12;
  constexpr float leastGap = 0.02f;
  std::vector<Vec3> points{Owner().Position()};
  for (int piece = 1; piece <= pieces; ++piece) {
    const Vec3 point = _record.At(Age() - _life * static_cast<float>(piece) / pieces, points.front());
    // Samples close to the last kept point are skipped. An object at rest ends up with a single
    // point, for which the ribbon draws nothing.
    if (glm::distance(point, points.back()) > leastGap) points.push_back(point);
  }
  _ribbon.Draw(list, points, ScaleOf(Owner().Matrix()), 0);
}

}  // namespace engine
