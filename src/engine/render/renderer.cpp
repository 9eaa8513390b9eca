#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/platform/gl_window.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// In canvas units.
constexpr float outlineWidth = 1.6f;
constexpr int costlySpritesPerLivePicture = 2;

Renderer* current = nullptr;

bool DrawsInSoftware() {
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::string_view rasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};
  return std::ranges::any_of(rasterisers, [&](auto name) { return device.find(name) != std::string_view::npos; });
}

DrawList GatherScene() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return {};
  DrawList list({camera->Owner().Matrix(), camera->Projection(), camera->Range()});
  // Lights first: shadows ask where the sun is.
  const auto& running = World::Current().System<Drawables>().running;
  for (const bool lights : {true, false}) {
    for (const Drawable* drawable : running) {
      if ((typeid(*drawable) == typeid(Lighting)) == lights) drawable->Draw(list);
    }
  }
  return list;
}

}  // namespace

Renderer::Renderer() : _liveQuality(DrawsInSoftware() ? Quality::Fast : Quality::Fine) {
  current = this;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() { current = nullptr; }

Renderer& Renderer::Current() {
  if (current) return *current;
  struct Unseen {
    GlWindow window;
    Renderer renderer;
  };
  // Left to the end of the process: by the time statics are destroyed, the driver has shut itself down.
  static Unseen* const unseen = new Unseen;
  return unseen->renderer;
}

const gl::Target& Renderer::DrawLive() { return DrawWorld(_liveQuality, costlySpritesPerLivePicture); }

const gl::Target& Renderer::DrawWorld(Quality quality, int mostCostlySprites) {
  // First, because painting the overlay may draw portraits.
  _overlay.mostCostlySprites = mostCostlySprites;
  _overlay.vertices.clear();
  _overlay.indices.clear();
  _overlay.batches.clear();
  World::Current().System<OverlayPainters>().onPaint(_overlay);

  _stats = {};
  _meshes.BeginPicture();
  // Without a camera there are no edges to smooth.
  const gl::Target& picture = DrawSceneAlone(GatherScene(), Camera::Main() ? quality : Quality::Fast);
  _flats.DrawOverlay(_overlay, picture.Size(), Input::Current().CanvasSize());
  return picture;
}

const gl::Target& Renderer::DrawSceneAlone(const DrawList& list, Quality quality) {
  const Input& input = Input::Current();
  const gl::Target& picture = gl::Sized(_picture, input.ScreenPixels(), 0);
  const float outline = outlineWidth * input.PixelsPerUnit();
  if (quality == Quality::Fine) {
    DrawScene(list, gl::Sized(_multisampled, picture.Size(), SceneryPass::samples), quality, outline);
    _multisampled->CopyTo(picture.Framebuffer(), GL_COLOR_BUFFER_BIT);
  } else {
    DrawScene(list, picture, quality, outline);
  }
  return picture;
}

void Renderer::DrawScene(const DrawList& list, const gl::Target& target, Quality quality, float outline) {
  gl::Name::DeleteDiscarded();
  _scenery.Draw(list, target, quality);
  _models.DrawSolid(list, quality, 2 * outline / Vec2{target.Size()});
  _flats.DrawLayer(list, Layer::Ground);
  if (quality == Quality::Fast) _edges.Draw(list, target.Size());
  _models.DrawSeenThrough(list, quality);
  _flats.DrawLayer(list, Layer::Air);
  _flats.DrawLayer(list, Layer::Top);
}

}  // namespace engine
