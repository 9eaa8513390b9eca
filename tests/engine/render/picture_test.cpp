/*
 * Draws small scenes and compares single pixels, or counts of draw calls and triangles, with
 * values worked out by hand. The fixture fixes the screen and the camera, so a world position
 * turns straight into a pixel: (x, y) at z = 0 lands on (80 + 10x, 45 - 10y), since bitmap rows
 * run downwards. The tests build objects from XML, run or change the world and then take a
 * screenshot, a live picture or a portrait. Several take pictures in a row, because what one
 * leaves behind must not spoil the next.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/overlay.h"
#include "engine/render/portrait.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

constexpr Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Widens the bytes to int, so that a failed check prints numbers rather than characters.
Rgba PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* pixel = bitmap.At(x, y);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Allows each channel, alpha included, to be off by 12: a wanted 128 accepts 116 to 140.
MATCHER_P(IsAbout, wanted, testing::PrintToString(wanted)) {
  return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 12; });
}

/// Looks along +z at a black background. At z = 0, one unit is ten pixels, and the origin is at (80, 45).
class PictureTest : public support::WorldTest {
 protected:
  PictureTest() {
    Input::Current().SetScreenPixels({160, 90});
    camera = Build(R"(<camera name="Camera" position="0 0 -10.107"><lighting background="#000000"/></camera>)");
  }

  ObjectRef camera;
};

// The red box is centred on pixel (40, 25). Pixel (66, 45) is to the right of it but still on the
// larger green one behind. The disc would cover (120, 65), yet black is expected there, because
// its back is towards this camera.
TEST_F(PictureTest, ShowsTheNearestFrontFacesTheRightWayRound) {
  Build(R"(<model name="Boxes" glow="1">
             <group shade="0">
               <box position="-4 2 0" size="2" color="#FF0000"/>
               <box position="-4 2 3" size="6 6 0.1" color="#00FF00"/>
               <disc position="4 -2 0" radius="1" color="#0000FF"/>
             </group>
           </model>)");
  for (const Bitmap& picture : {TakeScreenshot(), TakeLivePicture()}) {
    EXPECT_EQ(PixelAt(picture, 40, 25), red);
    EXPECT_EQ(PixelAt(picture, 66, 45), green);
    EXPECT_EQ(PixelAt(picture, 120, 65), black);
  }
}

TEST_F(PictureTest, KeptSceneryHidesWhatIsBehindItAndFollowsEveryChange) {
  const ObjectRef wall =
      Build(R"(<model name="Wall" scenery="true" glow="1"><box size="2 8 0.1" color="#FF0000" shade="0"/></model>)");
  // Large enough to fill the middle behind the wall from both camera positions used below.
  Build(R"(<decal name="Sign" position="0 0 3" texture="square" facing="upright" size="12" color="#00FF00"/>)");
  const auto middle = [] { return PixelAt(TakeLivePicture(), 80, 45); };
  EXPECT_THAT(middle(), IsAbout(red));
  // Asked twice without a change, so that scenery already drawn once is looked at as well.
  EXPECT_THAT(middle(), IsAbout(red));
  // The wall is 2 wide, so it now spans x = 2 to 4 and uncovers the sign at x = 0. Moving the
  // camera by the same 3 brings the wall back to the middle.
  wall->SetPosition({3, 0, 0});
  EXPECT_THAT(middle(), IsAbout(green));
  camera->SetPosition(camera->Position() + Vec3{3, 0, 0});
  EXPECT_THAT(middle(), IsAbout(red));
}

TEST_F(PictureTest, AFigureHasADarkEdgeInScreenshotsAndInTheWindow) {
  // Ten times the fixture's size, so one unit at z = 0 is 100 pixels and the middle is (800, 450).
  Input::Current().SetScreenPixels({1600, 900});
  Build(
      R"(<decal name="Wall" position="0 0 3" texture="square" facing="upright" size="12" color="#00FF00" layer="ground"/>)");
  Build(R"(<model name="Figure" glow="1" outline="true"><ball radius="1" color="#00FF00" shade="0"/></model>)");
  for (const Bitmap& picture : {TakeScreenshot(), TakeLivePicture()}) {
    EXPECT_THAT(PixelAt(picture, 800, 450), IsAbout(green));
    int darkest = 255;
    // The ball's rim lies near x = 900. Ball and wall are both green, so a drop in the green
    // channel here can come only from the edge between them.
    for (int x = 850; x < 950; ++x) darkest = std::min<int>(darkest, PixelAt(picture, x, 450)[1]);
    EXPECT_LT(darkest, 150);
  }
}

TEST_F(PictureTest, AFadingModelShowsOnlyItsNearestSurface) {
  Build(R"(<model name="Ghost" glow="1" tint="#FFFFFF80">
                                     <box position="0 0 1" size="1" color="#00FF00"/>
                                     <box size="2 2 0.1" color="#E80000" shade="0"/>
                                   </model>)");
  // The tint's alpha of 0x80 lets about half of the red through over black. If the green box
  // behind were blended in too, the green channel could rise to about 64, far outside the
  // tolerance.
  EXPECT_THAT(PixelAt(TakeLivePicture(), 80, 45), IsAbout(Rgba{128, 0, 0, 255}));
}

TEST_F(PictureTest, EffectsShareADrawCallAndFarOnesAreLeftOut) {
  Build(R"(<object name="Effects">
             <particles burst="10" texture="star"/>
             <decal facing="camera" blend="add"/>
             <line points="0 0 0; 1 0 0"/>
             <object name="Far" position="50 0 0"><model><box size="1"/></model><decal/></object>
           </object>)");
  // The burst, the decal and the line differ in texture and blending but must still make one call.
  // Far is at x = 50, while the view ends at about x = 8.
  EXPECT_EQ(DrawUnseenPicture().drawCalls, 1);
}

TEST_F(PictureTest, ParticlesAreWhereTheyShouldBeAfterUndrawnFramesAndStartAfreshWhenSwitchedOn) {
  const ObjectRef emitter = Build(R"(<particles name="Spark" texture="square" blend="alpha" burst="1" life="2" size="1"
                                                fade="0" velocity="4 0 0" gravity="4" color="#0000FF" space="world"/>)");
  RunSeconds(0.5f);
  emitter->SetPosition({-5, 0, 0});
  RunSeconds(0.5f);
  // After one second the particle has moved 4 to the right and fallen 4 / 2 = 2, which is pixel
  // (120, 65). Moving the emitter halfway through must not drag it along, as it lives in world
  // space.
  EXPECT_THAT(PixelAt(TakeLivePicture(), 120, 65), IsAbout(blue));
  // Brings its age to 2.1 seconds, past its life of 2.
  RunSeconds(1.1f);
  EXPECT_EQ(DrawUnseenPicture().triangles, 0);

  emitter->SetActive(false);
  emitter->SetActive(true);
  // The new burst begins at the emitter's present place, x = -5, hence pixel 80 - 50 = 30. No time
  // has run, so it has not moved yet.
  EXPECT_THAT(PixelAt(TakeLivePicture(), 30, 45), IsAbout(blue));
}

TEST_F(PictureTest, OverlayIsClippedAndShowsChangesToItsTexture) {
  Texture texture(Bitmap{{1, 1}, {255, 0, 0, 255}});
  world.System<OverlayPainters>().onPaint.Subscribe(world, [&](Overlay& overlay) {
    // The triangle reaches beyond the whole canvas, so the edges found below are those of the
    // batch's box and not its own.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{4000, 0}, Vec2{0, 4000}})
      overlay.vertices.push_back({corner, {}, Vec4{1}});
    overlay.indices = {0, 1, 2};
    overlay.shapes = {0};
    overlay.batches.push_back({&texture, {0, 0, 960, 540}, 3});
  });
  const Bitmap picture = TakeScreenshot();
  // The overlay is 1920 by 1080 units with its origin at the bottom left, so 12 units make a pixel
  // here. The box of 960 by 540 covers columns 0 to 79 and rows 45 to 89.
  EXPECT_EQ(PixelAt(picture, 79, 45), red);
  EXPECT_EQ(PixelAt(picture, 80, 45), black);
  EXPECT_EQ(PixelAt(picture, 79, 44), black);

  // Written after the texture has been drawn once, so a stale copy would still show red. Alpha 128
  // over black halves the green.
  texture.Write({0, 0}, Bitmap{{1, 1}, {0, 255, 0, 128}});
  EXPECT_THAT(PixelAt(TakeScreenshot(), 0, 89), IsAbout(Rgba{0, 128, 0, 255}));
}

TEST_F(PictureTest, APortraitShowsATemplateFromTheFrontWithoutItsHiddenParts) {
  // The place and the turn must not matter to the portrait, and the hidden box of size 3 would
  // cover the disc if it were drawn.
  const ObjectRef figure = world.AddTemplate(ParseDocument(R"(
      <model name="Figure" position="9 0 9" rotation="0 70 0" glow="1">
        <disc radius="1" color="#0000FF" shade="0"/>
        <model name="Hidden" active="false"><box size="3"/></model>
      </model>)"));
  const Bitmap portrait = RenderPortrait(*figure, {.pixels = {32, 32}});
  EXPECT_EQ(PixelAt(portrait, 16, 16), blue);
  // The corner lies outside the disc and stays transparent.
  EXPECT_EQ(PixelAt(portrait, 0, 0)[3], 0);
}

// Taking the overlay's last shape away clears its box, and what comes after must not be cut to that box.
TEST_F(PictureTest, APortraitDrawnAfterTheOverlayEmptiedIsWhole) {
  Texture texture(Bitmap{{1, 1}, {255, 0, 0, 255}});
  bool isShown = true;
  world.System<OverlayPainters>().onPaint.Subscribe(world, [&](Overlay& overlay) {
    if (!isShown) return;
    // At 12 units a pixel this is 16 by 9 pixels in the bottom left corner, which includes (1,
    // 88).
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{192, 0}, Vec2{192, 108}, Vec2{0, 108}})
      overlay.vertices.push_back({corner, {}, Vec4{1}});
    overlay.shapes = {0};
    overlay.indices = {0, 1, 2, 0, 2, 3};
    overlay.batches.push_back({&texture, {0, 0, 1920, 1080}, 6});
  });
  EXPECT_EQ(PixelAt(TakeLivePicture(), 1, 88), red);
  isShown = false;
  EXPECT_EQ(PixelAt(TakeLivePicture(), 1, 88), black);

  const ObjectRef figure = world.AddTemplate(
      ParseDocument(R"(<model name="Figure" glow="1"><disc radius="1" color="#0000FF" shade="0"/></model>)"));
  // Of a size of its own, so that no other portrait is left in its target.
  EXPECT_EQ(PixelAt(RenderPortrait(*figure, {.pixels = {40, 40}}), 20, 20), blue);
}

TEST_F(PictureTest, EveryTextureFitsIntoTheAtlasAndShowsSomething) {
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "textures")) {
    const std::string name = file.path().stem();
    const ObjectRef decal = Build(fmt::format(R"(<decal name="D" texture="{}" facing="camera" size="8"/>)", name));
    const Bitmap picture = TakeLivePicture();
    // The bare background consists of bytes 0 and 255 alone, so any value between them must come
    // from the decal.
    EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](int byte) { return byte > 0 && byte < 255; })) << name;
    // Keeps this decal out of the pictures of the textures that follow.
    decal->SetActive(false);
  }
}

}  // namespace
}  // namespace engine
