#include "engine/render/kept_layers.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr glm::ivec2 pixels{640, 320};
constexpr int side = 16;
constexpr PixelBox whole{{0, 0}, pixels};
/// Of 4 by 2 tiles each: fewer would not be worth keeping.
constexpr PixelBox left{{0, 0}, {64, 32}};
constexpr PixelBox right{{64, 0}, {128, 32}};

/// Pictures of an overlay of 40 by 20 tiles, each with the tiles where its shapes differ from the last one's.
class KeptLayersTest : public testing::Test {
 protected:
  struct Picture {
    KeptLayers::Plan plan;
    std::vector<PixelBox> paintedWhole;
  };

  Picture Next(std::vector<Drawn> now) {
    Tiles changed(pixels, side);
    for (std::size_t i = 0; i < std::max(now.size(), _before.size()); ++i) {
      if (i < now.size() && i < _before.size() && now[i] == _before[i]) continue;
      if (i < now.size()) changed.Mark(now[i].box);
      if (i < _before.size()) changed.Mark(_before[i].box);
    }
    Picture picture{layers.Since(changed, _before, now), {}};
    picture.paintedWhole = changed.Boxes();
    _before = std::move(now);
    return picture;
  }

  /// Behind all, what changes in `box`, and in front of all.
  static std::vector<Drawn> Halo(std::uint64_t print, PixelBox box, std::uint64_t back = 1) {
    return {{back, whole}, {2, whole}, {100 + print, box}, {3, whole}, {4, whole}};
  }

  KeptLayers layers;

 private:
  std::vector<Drawn> _before;
};

TEST_F(KeptLayersTest, WhatChangesTwiceAlikeIsKeptBetweenLayersAndThenPaintedBetweenThem) {
  Next(Halo(0, left));
  const Picture seen = Next(Halo(1, left));
  EXPECT_THAT(seen.plan.kept, IsEmpty());
  EXPECT_THAT(seen.plan.keep, IsEmpty());
  EXPECT_THAT(seen.paintedWhole, ElementsAre(left));

  // The layers are painted as the tile is painted whole.
  const Picture keep = Next(Halo(2, left));
  EXPECT_THAT(keep.plan.kept, IsEmpty());
  EXPECT_THAT(keep.plan.keep, ElementsAre(FieldsAre(left, 2, 3)));
  EXPECT_THAT(keep.paintedWhole, ElementsAre(left));

  for (std::uint64_t print = 3; print < 6; ++print) {
    const Picture kept = Next(Halo(print, left));
    EXPECT_THAT(kept.plan.kept, ElementsAre(FieldsAre(left, 2, 3)));
    EXPECT_THAT(kept.plan.keep, IsEmpty());
    EXPECT_THAT(kept.paintedWhole, IsEmpty());
  }
}

TEST_F(KeptLayersTest, WhereWhatChangesLeavesATileItsLayersStillHoldWithNothingBetween) {
  const PixelBox both = left.Union(right);
  for (std::uint64_t print = 0; print < 4; ++print) Next(Halo(print, both));
  const Picture shrunk = Next(Halo(5, left));
  EXPECT_THAT(shrunk.plan.kept, ElementsAre(FieldsAre(both, 2, 3)));
  EXPECT_THAT(shrunk.paintedWhole, IsEmpty());
  // Drawing the range from 2 up to 3 in the second tile draws nothing: the shape no longer reaches it.
}

TEST_F(KeptLayersTest, LayersAreNoLongerUsedOnceAnythingBelowOrAboveChanges) {
  for (std::uint64_t print = 0; print < 4; ++print) Next(Halo(print, left));
  struct Case {
    const char* what;
    std::vector<Drawn> shapes;
  };
  const std::vector<Case> cases = {
      {"what is below changes", Halo(10, left, 9)},
      {"a shape comes above",
       [] {
         std::vector<Drawn> shapes = Halo(11, left);
         shapes.push_back({5, left});
         return shapes;
       }()},
      {"a shape above goes",
       [] {
         std::vector<Drawn> shapes = Halo(12, left);
         shapes.pop_back();
         return shapes;
       }()},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.what);
    for (std::uint64_t print = 20; print < 24; ++print) Next(Halo(print, left));
    EXPECT_THAT(Next(change.shapes).plan.kept, IsEmpty());
    // Nor are they used again when the change has gone.
    EXPECT_THAT(Next(Halo(30, left)).plan.kept, IsEmpty());
  }
}

TEST_F(KeptLayersTest, ATileWithTooLittleBelowAndAboveIsAlwaysPaintedWhole) {
  // Many shapes, but together they cover the tile only a little more than once.
  const auto few = [](std::uint64_t print) {
    return std::vector<Drawn>{
        {1, whole}, {2, {{0, 0}, {4, 4}}}, {100 + print, left}, {3, {{8, 8}, {12, 12}}}, {4, {{0, 8}, {4, 12}}}};
  };
  Next(few(0));
  for (std::uint64_t print = 1; print < 5; ++print) {
    const Picture picture = Next(few(print));
    EXPECT_THAT(picture.plan.kept, IsEmpty());
    EXPECT_THAT(picture.plan.keep, IsEmpty());
    EXPECT_THAT(picture.paintedWhole, ElementsAre(left));
  }
}

TEST_F(KeptLayersTest, TilesWithDifferentShapesBetweenTheirLayersAreNotPaintedAsOne) {
  const auto two = [](std::uint64_t print) {
    return std::vector<Drawn>{{1, whole}, {2, whole},           {100 + print, left},
                              {3, whole}, {200 + print, right}, {4, whole}};
  };
  for (std::uint64_t print = 0; print < 3; ++print) Next(two(print));
  const Picture kept = Next(two(3));
  EXPECT_THAT(kept.plan.kept, ElementsAre(FieldsAre(left, 2, 3), FieldsAre(right, 4, 5)));
}

}  // namespace
}  // namespace engine
