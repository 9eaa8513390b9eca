/*
 * Paints the scenery with two shadow maps, straight into the target at Fine quality and otherwise
 * into a kept picture that is copied out. Refresh paints that picture whole at first, and later
 * calls replace it band by band with a multisampled one until every row is done. A change of
 * scenery, view or light makes both picture and shadows stale. Restore copies from the kept
 * picture, so Refresh has to come before it.
 */
#include "engine/render/scenery_pass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr int sunMapSize = 1536;
/// Coarse, since it only darkens the ground around things.
constexpr int skyMapSize = 320;
/// Shadows fall within this reach of a point this far in front of the eye.
constexpr float shadowReach = 20;
constexpr float shadowFocus = 12;

/// Multisampling all at once would stall the picture and take 30 MB more, so one band is smoothed in each.
constexpr int bands = 12;
constexpr GLbitfield colorAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

void Clear(const gl::Target& target, Color color) {
  target.Bind();
  // glClear obeys the depth mask, so with the mask off the old depth would stay.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(colorAndDepth);
}

}  // namespace

SceneryPass::ShadowMap::ShadowMap(int side) : size(side) {
  gl::AllocateTexture(texture, GL_DEPTH_COMPONENT16, glm::ivec2{size});
  // Lookups then answer with the result of a depth comparison instead of the depth. The setting
  // goes to whichever texture is bound, here the one just allocated.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void SceneryPass::ShadowMap::Fill(ModelPass& models, const DrawList& list, Vec3 toLight) {
  const Vec3 focus{list.view.frame * Vec4{0, 0, shadowFocus, 1}};
  const Mat4 box =
      glm::orthoLH_NO(-shadowReach, shadowReach, -shadowReach, shadowReach, -2 * shadowReach, 2 * shadowReach);
  // The light looks along its rays at the focus. The box reaches 40 units both ways along them,
  // twice its sideways reach, so that things well above the focus still cast their shadows into
  // it.
  const Mat4 toClip = box * glm::inverse(Compose(focus, LookRotation(-toLight), Vec3{1}));
  // Clip space runs from -1 to 1 and the map from 0 to 1, so halving and adding a half takes -1 to
  // 0 and 1 to 1.
  fromWorld = Compose(Vec3{0.5f}, noRotation, Vec3{0.5f}) * toClip;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size, size);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  models.DrawDepth(list.scenery, toClip);
}

void SceneryPass::Draw(const DrawList& list, const gl::Target& target, Quality quality) {
  if (list.scenery.empty()) return Clear(target, list.light.background);
  if (quality == Quality::Fine) {
    ForgetIfChanged(list);
    return Paint(list, target, target.Size(), 0);
  }
  // The answer is not needed here, because the whole picture is copied anyway.
  Refresh(list, target.Size());
  _painted->CopyTo(target.Framebuffer(), colorAndDepth);
}

PixelBox SceneryPass::Refresh(const DrawList& list, glm::ivec2 pixels) {
  if (list.scenery.empty()) return {};
  ForgetIfChanged(list);
  // A new size needs a new painting too, and smoothing starts over from the bottom row.
  if (!_paintedIsGood || _painted->Size() != pixels) {
    Paint(list, gl::Sized(_painted, pixels), pixels, 0);
    _paintedIsGood = true;
    _smoothRows = 0;
    return {{0, 0}, pixels};
  }
  if (_smoothRows >= pixels.y) return {};
  const int first = _smoothRows;
  SmoothNextBand(list);
  // Bands are rounded up, so the last may pass the top: at 1000 rows each has 84, and the twelfth
  // covers 924 to 1008, which is cut to 1000.
  return {{0, first}, {pixels.x, std::min(_smoothRows, pixels.y)}};
}

void SceneryPass::Restore(const DrawList& list, const gl::Target& target, PixelBox box) {
  if (list.scenery.empty()) {
    target.Bind();
    // glClear keeps to the scissor, so the rest of the target is untouched.
    gl::Scissor(box);
    return Clear(target, list.light.background);
  }
  // A copy without a scissor may be a plain one.
  glDisable(GL_SCISSOR_TEST);
  _painted->CopyTo(target.Framebuffer(), colorAndDepth, box);
  gl::Scissor(box);
}

void SceneryPass::ForgetIfChanged(const DrawList& list) {
  if (list.scenery == _scenery && list.view == _view && list.light == _light) return;
  _scenery = list.scenery;
  _view = list.view;
  _light = list.light;
  _paintedIsGood = false;
  _shadowsAreGood = false;
}

void SceneryPass::CastShadows(const DrawList& list) {
  // Sets the flag and reads its old value in one go, so the maps are filled once until something
  // lowers it again.
  if (std::exchange(_shadowsAreGood, true)) return;
  if (!_sunMap) _sunMap.emplace(sunMapSize);
  if (!_skyMap) _skyMap.emplace(skyMapSize);
  _sunMap->Fill(_models, list, list.light.toSun);
  _skyMap->Fill(_models, list, glm::normalize(Vec3{0.05f, 1, 0}));
}

void SceneryPass::SmoothNextBand(const DrawList& list) {
  const glm::ivec2 pixels = _painted->Size();
  const glm::ivec2 size{pixels.x, (pixels.y + bands - 1) / bands};
  const gl::Target& band = gl::Sized(_band, size, samples);
  const gl::Target& resolved = gl::Sized(_resolvedBand, size);
  Paint(list, band, pixels, _smoothRows);
  // The first copy resolves the samples at the same size, and the second puts the result at its
  // rows in the painting.
  band.CopyTo(resolved.Framebuffer(), GL_COLOR_BUFFER_BIT);
  resolved.CopyTo(_painted->Framebuffer(), GL_COLOR_BUFFER_BIT, _smoothRows);
  _smoothRows += size.y;
  if (_smoothRows < pixels.y) return;

  // The painting is finished, and its tools take 8 MB.
  _band.reset();
  _resolvedBand.reset();
  _sunMap.reset();
  // The sun map is gone, so the next Paint must have CastShadows make and fill it before binding
  // it.
  _shadowsAreGood = false;
}

void SceneryPass::Paint(const DrawList& list, const gl::Target& target, glm::ivec2 pixels, int row) {
  CastShadows(list);
  Clear(target, list.light.background);
  // The viewport has the size of the whole picture but is shifted down, so that row `row` lands on
  // the target's bottom row and a band lines up with the rest.
  glViewport(0, -row, pixels.x, pixels.y);
  _program.Use();
  const auto bind = [&](const ShadowMap& map, int unit, const char* sampler, const char* matrix) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, map.texture);
    _program.Set(sampler, unit);
    _program.Set(matrix, map.fromWorld);
  };
  bind(*_sunMap, 1, "sunMap", "toSunMap");
  bind(*_skyMap, 2, "skyMap", "toSkyMap");
  // Binding acts on the active unit, so going back to unit 0 keeps later binds from replacing the
  // sky map.
  glActiveTexture(GL_TEXTURE0);
  _program.Set("fog", list.light.fog.Rgba());
  _program.Set("fogRange", list.light.fogRange);
  _program.Set("vignette", list.light.vignette);
  _models.DrawScenery(list, _program);
}

}  // namespace engine
