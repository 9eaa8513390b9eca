// The splash screen: shows the title, then a tip and the start of the bar, and goes on to the start-up scene.
// <splash-controller loading="Loading" progress="Loading/Bar" tip="Loading/Tip" delay="5"/>
#include "engine/scene/scene_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/engine_types.h"
#include "game/core/scene_loader.h"
#include "game/core/ui/loading_tip.h"
#include "game/match/prefetch.h"

namespace game {
namespace {

constexpr float splashSeconds = 6;
/// Where the start-up page's bar takes over.
constexpr float lastFill = 0.1f;
constexpr float fillPerSecond = 0.1f;

class SplashController final : public Component {
 public:
  void Load(const Node& node) override {
    loading = ObjectLink::Read(node, "loading", Owner());
    imageProgress = ObjectLink::Read(node, "progress", Owner());
    textTip = ObjectLink::Read(node, "tip", Owner());
    node.Read("delay", splashDelay);
  }

  void Start() override {
    PrefetchMatch();
    After(splashSeconds, [] { SceneLoader::LoadScene(SceneLoader::GetSceneName(Scene::SCENE_START_LOADING)); });
  }

  void Update() override {
    const auto bar = imageProgress->Get<ui::Image>();
    if (loading->IsActiveSelf()) {
      bar->SetFillAmount(std::min(bar->FillAmount() + fillPerSecond * Time::Delta(), lastFill));
      return;
    }
    splashDelay -= Time::Delta();
    if (splashDelay > 0) return;
    bar->SetFillAmount(0);
    textTip->Get<ui::Text>()->SetText(RandomLoadingTip());
    loading->SetActive(true);
  }

 private:
  ObjectLink loading;
  ObjectLink imageProgress;
  ObjectLink textTip;
  float splashDelay = 5;
};

const RegisterComponent<SplashController> registration("splash-controller");

}  // namespace
}  // namespace game
