// A fixture with a world of its own, in which any exception during a frame fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/document.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace support {

class WorldTest : public testing::Test {
 protected:
  explicit WorldTest(std::uint64_t seed = 1) : world(seed) {
    world.onError.Subscribe(world, [](const std::exception& error) { ADD_FAILURE() << error.what(); });
  }

  engine::ObjectRef Build(std::string_view xml) {
    return engine::SceneBuilder::Build(engine::ParseDocument(xml), world.Root());
  }

  void RunFrames(long count) {
    for (long i = 0; i < count; ++i) world.RunFrame();
  }

  void RunSeconds(float seconds) { RunFrames(std::lround(seconds / engine::Time::frame)); }

  engine::World world;
};

}  // namespace support
