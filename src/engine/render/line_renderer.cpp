/*
 * Turns a list of points into the course of a ribbon: moved into the world where they are local,
 * and with bowed, jagged pieces put between them if there is an arc or a jag.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/chance.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

const RegisterComponent<LineRenderer> registration("line");

constexpr int piecesPerLeg = 12;
constexpr float flickersPerSecond = 18;

}  // namespace

void LineRenderer::Load(const Node& node) {
  _ribbon.Read(node);
  // One point alone has no semicolon, and would be taken for three.
  if (node.Read("points", _points) && node.Get("points").find(';') == std::string::npos) {
    node.Fail("a line's points are at least two, with semicolons between");
  }
  _inWorld = node.Choose("space", _points.empty(), {{"local", false}, {"world", true}});
  node.Read("scroll", _scroll);
  node.Read("arc", _arc);
  node.Read("jag", _jag);
}

void LineRenderer::SetPoint(int index, Vec3 point) {
  if (index >= PointCount()) SetPointCount(index + 1);
  // A negative index does not grow the line; `at` throws on it.
  _points.at(index) = point;
}

// Needs at least one point once there is an arc or a jag, which Draw sees to.
std::vector<Vec3> LineRenderer::Course() const {
  std::vector<Vec3> points = _points;
  if (!_inWorld) std::ranges::transform(points, points.begin(), [&](Vec3 point) { return Owner().ToWorld(point); });
  if (_arc == 0 && _jag == 0) return points;

  // The same tick gives the same jags, so the shape holds for 1/18 of a second and then jumps.
  Chance chance(Owner().SiblingIndex(), static_cast<std::uint32_t>(Age() * flickersPerSecond));
  std::vector<Vec3> course{points.front()};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 bow{0, _arc * glm::distance(points[i - 1], points[i]), 0};
    for (int piece = 1; piece < piecesPerLeg; ++piece) {
      const float part = static_cast<float>(piece) / piecesPerLeg;
      // The factor is 0 at both ends and 1 halfway: a leg 3 long with an arc of 0.3 rises 0.9
      // there.
      course.push_back(glm::mix(points[i - 1], points[i], part) + bow * (4 * part * (1 - part)) +
                       chance.InCube() * _jag);
    }
    course.push_back(points[i]);
  }
  return course;
}

void LineRenderer::Draw(DrawList& list) const {
  if (_points.size() < 2) return;
  _ribbon.Draw(list, Course(), _inWorld ? 1 : ScaleOf(Owner().Matrix()), _offset - _scroll * Age());
}

}  // namespace engine
