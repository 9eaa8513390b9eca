// Sets data files up in a world of their own and takes pictures of them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace sheet {

struct Setup {
  std::string view = "front";
  glm::ivec2 pixels{0};
  float span = 2;  ///< World units from the bottom of a close view to its top.
  std::string board;
  std::vector<float> at;  ///< Where the subject stands; none for the middle of the board.
  std::string clip;
  std::vector<std::string> times{"0"};
  std::vector<std::string> shown;
  unsigned seed = 1;
  float zoom = 1;  ///< Of a cast, against a window of 1280 by 720.
  bool live = false;
  bool timed = false;
};

struct Shot {
  engine::Bitmap picture;
  std::string label;
};

/// One shot for each time. Several files stand together, in two armies.
std::vector<Shot> Shoot(const std::vector<std::string>& files, const Setup& setup);

/// What the current world's camera sees.
engine::Bitmap TakeView(const Setup& setup);

engine::Bitmap DrawLabel(const std::string& text, glm::ivec2 pixels);

}  // namespace sheet
