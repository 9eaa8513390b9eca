/*
 * Drags a cloned pad across the canvas and writes one character per relayed touch event, so that
 * the string shows their order.
 */
#include <gmock/gmock.h>

#include "engine/data/document.h"
#include "game/core/relays.h"
#include "support/game_test.h"

namespace game {
namespace {

using Touches = support::GameTest;

TEST_F(Touches, AreRelayedFromThePressToTheEndOfTheDrag) {
  Start("Splash");
  World& world = World::Current();
  const ObjectRef pad =
      world.AddTemplate(engine::ParseDocument(R"(<image name="Pad" size="300"><touch-event/></image>)"));
  // The events are heard on a clone, so the relay has to work on copies of a template, whose name
  // gains "(Clone)".
  const auto relay = pad->Clone(ObjectAt("Canvas"))->Get<TouchEvent>();
  std::string heard;
  relay->onPointerDown.Subscribe(world, [&](const auto&) { heard += 'v'; });
  relay->onDrag.Subscribe(world, [&](const auto&) { heard += '-'; });
  relay->onPointerUp.Subscribe(world, [&](const auto&) { heard += '^'; });
  relay->onEndDrag.Subscribe(world, [&](const auto&) { heard += '.'; });
  Drag("Canvas/Pad(Clone)", "@100,100");
  // Any number of drag steps may occur, but the release must come before the end of the drag.
  EXPECT_THAT(heard, testing::MatchesRegex(R"(v-+\^\.)"));
}

}  // namespace
}  // namespace game
