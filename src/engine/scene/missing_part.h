// What Object::Get throws when there is no such object or component.
#pragma once

#include <stdexcept>

namespace engine {

struct MissingPart : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
