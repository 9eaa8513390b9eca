// Without a graphics card a live picture paints again only what changed since the last one. Each screen is played
// twice from the same start, once so and once painting every picture whole, and every picture must be the same to
// the last bit: both ways run the same shaders on the same pixels, so not even blending may differ.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Bitmap;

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
    script();
    Kill();
    return std::move(_pictures);
  }

  /// One picture after each of so many frames.
  void Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      _pictures.push_back(engine::TakeLivePicture());
      if (engine::Renderer::Current().Stats().repainted < 1) ++_partial;
    }
  }

  /// The same pictures both ways, and most of them painted in part.
  void ExpectTheSame(const Script& script) {
    const std::vector<Bitmap> whole = Film(false, script);
    const std::vector<Bitmap> changes = Film(true, script);
    ASSERT_EQ(changes.size(), whole.size());
    EXPECT_GT(_partial, std::ssize(changes) / 2) << "few pictures were painted in part";
    for (std::size_t picture = 0; picture < whole.size(); ++picture) {
      ASSERT_EQ(changes[picture].size, whole[picture].size);
      int differing = 0;
      glm::ivec2 first{-1};
      for (int y = 0; y < whole[picture].size.y; ++y) {
        for (int x = 0; x < whole[picture].size.x; ++x) {
          if (std::equal(whole[picture].At(x, y), whole[picture].At(x, y) + 4, changes[picture].At(x, y))) continue;
          if (differing++ == 0) first = {x, y};
        }
      }
      EXPECT_EQ(differing, 0) << "picture " << picture << " first differs at " << first.x << "," << first.y;
    }
  }

  int _partial = 0;

 private:
  std::vector<Bitmap> _pictures;
};

TEST_F(Repaint, TheMenuAndItsPopupsLookAsIfPaintedWhole) {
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
