/*
 * Paints pages into an overlay without a window and checks the triangles, batches and sprites that
 * come out. Paint calls the same painters that a real picture would, so a test decides itself when
 * painting happens and can tell it apart from running frames. Generated sprites count how often
 * they are made, which shows what is shared, put off, kept or dropped.
 */
#include <gmock/gmock.h>

#include "engine/render/overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/sprite_source.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class UiPainting : public UiTest {
 protected:
  UiPainting() { Input::Current().SetScreenPixels({1920, 1080}); }

  // Takes the overlay by value, so each call starts from an empty one with just the settings it
  // was given.
  Overlay Paint(Overlay overlay = {}) {
    world.System<OverlayPainters>().onPaint(overlay);
    return overlay;
  }
};

float CoveredArea(const Overlay& overlay) {
  float area = 0;
  for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return overlay.vertices[overlay.indices[i + n]].position; };
    // Half the determinant of two edges is a triangle's area. Its sign depends on the winding,
    // which flipping reverses, hence the absolute value. Overlapping triangles count twice.
    area += std::abs(glm::determinant(glm::mat2{corner(1) - corner(0), corner(2) - corner(0)})) / 2;
  }
  return area;
}

TEST_F(UiPainting, AnImageCoversWhatItsSettingsSay) {
  // The full image is 200 * 100 = 20000, and an amount takes its share of that, such as 0.3 for
  // 6000. The icon stays square, 100 by 100, and a fully transparent colour draws nothing.
  const std::pair<std::string, float> cases[] = {
      {R"(sprite="plate" flip="x")", 20000},  {R"(sprite="bar-fill" amount="0.3")", 6000},
      {R"(fill="down" amount="0.5")", 10000}, {R"(sprite="ring" fill="clockwise" amount="0.75")", 15000},
      {R"(sprite="icon:broadsword")", 10000}, {R"(color="#FFFFFF00")", 0},
  };
  for (const auto& [attributes, area] : cases) {
    Show(fmt::format(R"(<image name="Image" size="200 100" {}/>)", attributes));
    EXPECT_NEAR(CoveredArea(Paint()), area, 1) << attributes;
    // Hides this image, so that its area is not added to the next case's.
    canvas->SetActive(false);
  }
}

TEST_F(UiPainting, AnUnknownPictureOrFontIsRefusedWithItsLine) {
  for (const char* element : {R"(<image name="A" sprite="nothing"/>)", R"(<image name="A" sprite="icon:nothing"/>)",
                              R"(<text name="A" font="nothing"/>)"}) {
    EXPECT_THAT([&] { Show(std::string("\n") + element); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(":2")));
  }
}

TEST_F(UiPainting, AGeneratedSpriteIsMadeOnceAndOnlyWhenPainted) {
  Show(R"(<image name="A"/><image name="B"/>)");
  int made = 0;
  const auto generate = [&](glm::ivec2 pixels) { return ++made, Bitmap::Blank(pixels); };
  // Both images ask for the same name, so they have to share one sprite.
  for (const char* path : {"A", "B"}) canvas->Get<Image>(path)->SetSprite(Sprite::Generated("face", generate));
  RunFrames(2);
  // Frames alone must not generate anything.
  EXPECT_EQ(made, 0);
  Paint();
  Paint();
  EXPECT_EQ(made, 1);
}

TEST_F(UiPainting, CostlySpritesWaitTheirTurnAndTheLongestUnseenAreDropped) {
  Show(R"(<image name="A" size="2000"/><image name="B" size="2000"/>)");
  int made = 0;
  const auto setFace = [&](const char* path, int face) {
    const auto generate = [&](glm::ivec2 pixels) { return ++made, Bitmap::Blank(pixels); };
    // The number is the sprite's name, so setting a face again finds the earlier sprite if it is
    // still kept.
    canvas->Get<Image>(path)->SetSprite(Sprite::Generated(std::to_string(face), generate));
  };
  setFace("A", 0);
  setFace("B", 1);
  // With one costly sprite allowed per painting, the other image is left out and follows in the
  // next.
  EXPECT_EQ(Paint({.mostCostlySprites = 1}).batches.size(), 1u);
  EXPECT_EQ(Paint({.mostCostlySprites = 1}).batches.size(), 2u);

  // Each of these 18 faces is painted once and then replaced, which makes 20 with the first two.
  for (int face = 2; face < 20; ++face) {
    setFace("B", face);
    Paint();
  }
  EXPECT_EQ(made, 20);
  // Face 18 was seen a moment ago and is still kept, so the count stays at 20. Face 1 has been
  // unseen the longest and has to be made again.
  for (const auto& [face, madeAfterwards] : {std::pair{18, 20}, std::pair{1, 21}}) {
    setFace("B", face);
    Paint();
    EXPECT_EQ(made, madeAfterwards) << face;
  }
}

TEST_F(UiPainting, EverySpriteFileDrawsSomething) {
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "ui/sprites")) {
    if (file.path().extension() != ".svg") continue;
    const Bitmap bitmap = Sprite::Named(file.path().stem().string()).Source()->draw({32, 32});
    // A picture whose bytes are all zero would mean that nothing was drawn.
    EXPECT_GT(std::ranges::max(bitmap.pixels), 0) << file;
  }
}

TEST_F(UiPainting, TheThemesGalleryIsLegibleAndSharesOneTexture) {
  world.Template("ui/gallery")->Clone();
  EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
  // Before, inside and after its one list.
  EXPECT_EQ(Paint().batches.size(), 3u);
}

}  // namespace
}  // namespace engine::ui
