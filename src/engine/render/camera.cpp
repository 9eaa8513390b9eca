/*
 * Converts between canvas points and the world. Enabled cameras join a list kept by the current
 * world, and the last in it is the main one. Picking and projection share one focal length, so the
 * pointer meets what is drawn.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/input.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const RegisterComponent<Camera> registration("camera");

constexpr float nearPlane = 0.3f;

struct RunningCameras {
  std::vector<Camera*> list;
};

std::vector<Camera*>& Running() { return World::Current().System<RunningCameras>().list; }

Vec2 ScreenCenter() { return Input::Current().CanvasSize() / 2.0f; }

}  // namespace

Handle<Camera> Camera::Main() { return Running().empty() ? nullptr : Running().back(); }

void Camera::Load(const Node& node) {
  node.Read("field-of-view", _fieldOfView);
  node.Read("range", _range);
}

void Camera::OnEnable() { Running().push_back(this); }

void Camera::OnDisable() { std::erase(Running(), this); }

// At 48 degrees, half the angle has a tangent of about 0.445, giving some 1.12 times the reference
// height.
float Camera::FocalLength() const { return Input::referenceSize.y / 2 / std::tan(glm::radians(_fieldOfView) / 2); }

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  return Owner().ToWorld(Vec3{(point - ScreenCenter()) / FocalLength(), 1} * depth);
}

Ray Camera::ScreenToRay(Vec2 point) const {
  return {Owner().Position(), glm::normalize(Owner().Rotation() * Vec3{point - ScreenCenter(), FocalLength()})};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = Owner().ToLocal(point);
  // Depth is held to at least the near plane, which avoids dividing by zero; a point behind the
  // camera still gets a position.
  return ScreenCenter() + Vec2{local} * FocalLength() / std::max(local.z, nearPlane);
}

Mat4 Camera::View() const { return glm::inverse(Owner().Matrix()); }

Mat4 Camera::Projection() const {
  const Vec2 half = ScreenCenter() * nearPlane / FocalLength();
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, _range);
}

}  // namespace engine
