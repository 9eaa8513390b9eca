// The engine's names that game code uses unqualified. What is only declared here needs its own header to be used.
#pragma once

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
class Animator;
class Camera;
class Input;
class Physics;
template <class C>
struct RegisterComponent;
namespace ui {}
}  // namespace engine

namespace game {

namespace ui = engine::ui;

using engine::Animator;
using engine::Camera;
using engine::Collider;
using engine::Color;
using engine::Component;
using engine::Event;
using engine::Handle;
using engine::Input;
using engine::Node;
using engine::Object;
using engine::ObjectLink;
using engine::ObjectRef;
using engine::Physics;
using engine::Quat;
using engine::Random;
using engine::RegisterComponent;
using engine::Routine;
using engine::Subscriptions;
using engine::Time;
using engine::Trackable;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::WhileAlive;
using engine::World;

}  // namespace game
