// What a model file says, with its groups and mirrors worked out: a list of bones and a list of painted pieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/mesh.h"
#include "engine/model/shapes.h"

namespace engine {

/// What a group hands down to the shapes in it.
struct Paint {
  Color color;
  std::optional<Color> to;      ///< The colour at the far end of a gradient.
  std::optional<Color> inside;  ///< Gives an open shape back faces of this colour.
  int along = -1;               ///< The gradient's axis; -1 is along a tube, or else y.
  float tone = 1;
  float glow = 0;
  float shine = 0;
  float dye = 0;
  float shade = 1;    ///< How strongly shadows are painted in.
  float crease = 62;  ///< Faces that meet at a sharper angle keep their edge.
};

/// Where a shape goes: by `inner`, then round a sphere if there is one, then by `outer` into the model's frame.
struct Placement {
  Mat4 inner{1};
  float wrap = 0;
  Mat4 outer{1};
};

struct Blueprint {
  struct Bone {
    std::string name;
    int parent;  ///< Comes earlier in the list; -1 for the root.
    Mat4 frame;  ///< At rest, in the model's frame.
    Vec3 fit;    ///< Scales the shapes on this bone, but not the bones below it.
  };

  struct Piece {
    Shape shape;
    Placement placement;
    Paint paint;
    int bone;
  };

  /// Reads the bones, groups and shapes among the children of `node`. The first bone is always "root".
  static Blueprint Read(const Node& node);

  Mesh Bake() const;

  std::vector<Bone> bones;
  std::vector<Piece> pieces;
};

}  // namespace engine
