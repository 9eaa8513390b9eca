// The shape elements of a model file. docs/models.md lists them with their attributes.
#pragma once

#include <functional>

#include "engine/model/surface.h"

namespace engine {

class Node;

/// Makes a shape's surface, which is put off until the model is first drawn.
using Shape = std::function<Surface()>;

/// Empty, with nothing read, when the element is no shape.
Shape ReadShape(const Node& node);

}  // namespace engine
