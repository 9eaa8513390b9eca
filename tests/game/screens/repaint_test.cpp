// Without a graphics card a live picture paints again only what changed since the last one. Each screen is played
// twice from the same start, once so and once painting every picture whole, and every picture must be the same to
// the last bit: both ways run the same shaders on the same pixels, so not even blending may differ. The one exception
// is where the overlay was painted from kept layers: there the shapes above those that change are laid in one blend,
// and 8-bit blends round differently one by one than all at once, by up to 2 of 255 in a channel.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Bitmap;

/// What blending the shapes above those that change as one may leave a channel off by, where it did.
constexpr int layeredTolerance = 2;

const std::string shop = "Canvas/ShopPopup/";
const std::string page = "Canvas/GamePage/";
const std::string guide = "Canvas/TutorialPage/";

class Repaint : public support::GameTest {
 protected:
  using Script = std::function<void()>;

  void SetUp() override {
    if (engine::Renderer::Current().LiveQuality() != engine::Quality::Fast) GTEST_SKIP() << "drawn on a graphics card";
    options.size = {640, 360};
  }

  void TearDown() override { engine::Renderer::Current().RepaintChangesOnly(true); }

  /// Plays `script` on a new home and returns the pictures that it took.
  std::vector<Bitmap> Film(bool changesOnly, const Script& script) {
    Kill();
    engine::Renderer::Current().RepaintChangesOnly(changesOnly);
    const support::TemporaryFolder freshHome;
    options.home = freshHome.Path();
    _pictures.clear();
    _partial = 0;
    _layeredPictures = 0;
    _layered.clear();
    _layeredUntil.clear();
    script();
    Kill();
    return std::move(_pictures);
  }

  /// One picture after each of so many frames.
  void Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      _pictures.push_back(engine::TakeLivePicture());
      const engine::Renderer& renderer = engine::Renderer::Current();
      if (renderer.Stats().repainted < 1) ++_partial;
      // From then on, for the layer keeps what was painted there until it is painted again.
      const glm::ivec2 size = _pictures.back().size;
      if (_layered.empty()) _layered.assign(static_cast<std::size_t>(size.x) * size.y, false);
      for (const engine::PixelBox& box : renderer.Layered()) {
        for (int y = box.min.y; y < box.max.y; ++y)
          std::fill(_layered.begin() + (size.y - 1 - y) * size.x + box.min.x,
                    _layered.begin() + (size.y - 1 - y) * size.x + box.max.x, true);
      }
      _layeredPictures += !renderer.Layered().empty();
      _layeredUntil.push_back(_layered);
    }
  }

  /// The same pictures both ways, and most of them painted in part; with `usesLayers`, from kept layers too.
  void ExpectTheSame(const Script& script) {
    const std::vector<Bitmap> whole = Film(false, script);
    const std::vector<Bitmap> changes = Film(true, script);
    ASSERT_EQ(changes.size(), whole.size());
    EXPECT_GT(_partial, std::ssize(changes) / 2) << "few pictures were painted in part";
    if (usesLayers) {
      EXPECT_GT(_layeredPictures, std::ssize(changes) / 2) << "few pictures were painted from layers";
    }
    for (std::size_t picture = 0; picture < whole.size(); ++picture) {
      ASSERT_EQ(changes[picture].size, whole[picture].size);
      int differing = 0;
      glm::ivec2 first{-1};
      for (int y = 0; y < whole[picture].size.y; ++y) {
        for (int x = 0; x < whole[picture].size.x; ++x) {
          const int allowed = _layeredUntil[picture][y * whole[picture].size.x + x] ? layeredTolerance : 0;
          const bool isClose =
              std::equal(whole[picture].At(x, y), whole[picture].At(x, y) + 4, changes[picture].At(x, y),
                         [&](int a, int b) { return std::abs(a - b) <= allowed; });
          if (!isClose && differing++ == 0) first = {x, y};
        }
      }
      EXPECT_EQ(differing, 0) << "picture " << picture << " first differs at " << first.x << "," << first.y;
    }
  }

  bool usesLayers = false;
  int _partial = 0;
  int _layeredPictures = 0;

 private:
  std::vector<Bitmap> _pictures;
  /// Of each pixel, row by row from the top: painted from kept layers so far.
  std::vector<bool> _layered;
  std::vector<std::vector<bool>> _layeredUntil;  ///< Of each picture.
};

TEST_F(Repaint, TheMenuAndItsPopupsLookAsIfPaintedWhole) {
  usesLayers = true;  // The title's halo breathes between them.
  ExpectTheSame([this] {
    Start("MainMenu");
    Watch(30);
    EnterName("Ingrid");
    Watch(30);
    Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/ToggleGroup_Icons/Toggle_Icon2");
    Watch(20);
  });
}

TEST_F(Repaint, TheShopAndItsPopupLookAsIfPaintedWhole) {
  usesLayers = true;  // The cards' auras pulse between them.
  ExpectTheSame([this] {
    Start("Gameplay");
    Until(shop);
    Watch(30);
    Click(shop + "HorizontalLayoutGroup_CharactersCard/#0/Image_Character");
    Watch(30);
  });
}

TEST_F(Repaint, ABattleLooksAsIfPaintedWhole) {
  ExpectTheSame([this] {
    Start("Gameplay");
    Until(shop);
    Click(shop + "HorizontalLayoutGroup_CharactersCard/#0/Image_Character");
    Click(shop + "Button_Close");
    Drag(page + "Panel_Characters/HandHolder/#0/Image_Character", "World/ChessBoard_0/Line2/Plate5");
    Click(page + "Image_Ready");
    Step(3);
    Watch(60);
  });
}

TEST_F(Repaint, ATutorialStepLooksAsIfPaintedWhole) {
  ExpectTheSame([this] {
    Start("MainMenu");
    EnterName("Ingrid");
    Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
    Click(guide + "Panel_StartTuttorial/Button_Start");
    Until(guide + "Panel_Shop0");
    Watch(40);
  });
}

}  // namespace
}  // namespace game
