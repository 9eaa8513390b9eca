// Starts a picture with what never moves. Its shadow maps, or at Fast quality its whole painted picture, are kept
// until the scenery, the light or the viewpoint changes.
#pragma once

#include <optional>

#include "engine/render/model_pass.h"

namespace engine {

class SceneryPass {
 public:
  static constexpr int samples = 4;

  explicit SceneryPass(ModelPass& models) : _models(models) {}

  /// Replaces the colour and depth of `target`, and leaves it bound.
  void Draw(const DrawList& list, const gl::Target& target, Quality quality);

  /// At Fast quality, brings the kept picture up to date for a target of `pixels`, and answers the part of it that
  /// changed: all of it when it was painted anew.
  PixelBox Refresh(const DrawList& list, glm::ivec2 pixels);
  /// After Refresh(): replaces the colour and depth of `box` in `target`, and leaves it bound with `box` scissored.
  void Restore(const DrawList& list, const gl::Target& target, PixelBox box);

 private:
  /// How far the scenery is from a light that shines along one direction.
  struct ShadowMap {
    explicit ShadowMap(int side);
    void Fill(ModelPass& models, const DrawList& list, Vec3 toLight);

    int size;
    gl::Name texture{gl::Name::Texture};
    gl::Name framebuffer{gl::Name::Framebuffer};
    Mat4 fromWorld{1};
  };

  void ForgetIfChanged(const DrawList& list);
  void CastShadows(const DrawList& list);
  /// Fills `target` with the part of a picture of `pixels` that begins at `row`.
  void Paint(const DrawList& list, const gl::Target& target, glm::ivec2 pixels, int row);
  void SmoothNextBand(const DrawList& list);

  ModelPass& _models;
  gl::Program _program{"skin model", "#define PER_PIXEL\n#define SCENERY\n"};

  std::vector<ModelDraw> _scenery;
  Viewpoint _view;
  Light _light;
  std::optional<ShadowMap> _sunMap;
  std::optional<ShadowMap> _skyMap;
  std::optional<gl::Target> _band;
  std::optional<gl::Target> _resolvedBand;
  std::optional<gl::Target> _painted;
  bool _shadowsAreGood = false;
  bool _paintedIsGood = false;
  int _smoothRows = 0;  ///< Of the painted picture, from the bottom.
};

}  // namespace engine
