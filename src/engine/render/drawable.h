// A component that can be seen. It does nothing until a picture is drawn, so frames without one cost nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class DrawList;

class Drawable : public Component {
 public:
  /// Adds what this component looks like now. It must not change the game.
  virtual void Draw(DrawList& list) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Scaled seconds since it was switched on.
  float Age() const;
  void ResetAge();

 private:
  double _switchedOnAt = 0;
};

/// Takes the tracks "color" and "alpha"; false for any other.
bool AnimateColor(Color& color, std::string_view property, Vec4 value);

/// The world's running drawables, in the order in which they were switched on.
struct Drawables {
  std::vector<const Drawable*> running;
};

}  // namespace engine
