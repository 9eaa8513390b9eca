/*
 * Reads a material's attributes over the defaults of a fresh one and hands it back by value.
 */
#include "engine/render/material.h"

#include "engine/data/node.h"

namespace engine {

Material Material::Read(const Node& node) {
  Material material;
  node.Read("dye", material.dye);
  node.Read("glow", material.glow);
  node.Read("saturation", material.saturation);
  node.Read("tint", material.tint);
  return material;
}

}  // namespace engine
