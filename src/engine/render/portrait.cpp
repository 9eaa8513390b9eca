/*
 * Draws one object with its active descendants as a picture by itself. Gather collects their
 * models and, where a bone "head" is found, a sphere around the bust; the eye is then fitted to
 * that sphere or to one around the whole figure. The current Renderer draws the scene on a clear
 * ground at twice the size, and halving smooths it. The gradient is laid behind last, on the
 * bitmap, because its colours may be taken from the figure's pixels.
 */
#include "engine/render/portrait.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/model/model.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int supersampling = 2;
/// Degrees by which the eye looks down.
constexpr float pitch = 9;
/// The eye's distance, in radii of what it frames: far, so that noses keep their size.
constexpr float distanceInRadii = 5;
// In the frame of the bone "head".
const Vec3 bustCenter{0, 0.14f, 0.04f};
constexpr float bustRadius = 0.41f;

struct Sphere {
  Vec3 center;
  float radius;
};

struct Sitting {
  DrawList list;
  std::optional<Sphere> bust;
};

// Goes depth first, an object before its children, so the first model drawn that has a head
// decides the bust. Only children are tested for being active; the subject itself is drawn either
// way.
void Gather(const Object& object, Sitting& sitting) {
  for (const auto& component : object.Components()) {
    const auto* renderer = dynamic_cast<const ModelRenderer*>(component.get());
    if (!renderer || !renderer->IsEnabled() || !renderer->GetModel()) continue;
    renderer->Draw(sitting.list);
    const std::optional<Mat4> head = renderer->GetModel()->BoneFrame("head");
    if (!head || sitting.bust) continue;
    const Mat4 frame = object.Matrix() * *head;
    sitting.bust = {Vec3{frame * Vec4{bustCenter, 1}}, bustRadius * ScaleOf(frame)};
  }
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActiveSelf()) Gather(*child, sitting);
  }
}

/// What must be framed to show all of the models to an eye that is turned so.
Sphere WholeFigure(const DrawList& list, Quat eye, float aspect) {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max = -min;
  const glm::mat3 toEye{glm::inverse(eye)};
  for (const ModelDraw& draw : list.models) {
    for (const Vertex& vertex : draw.model->BakedMesh().vertices) {
      // Posing each vertex by its bone and turning it into the eye's axes makes the box fit this
      // view and this pose.
      const Vec3 seen = toEye * Vec3{draw.bones[vertex.bone] * Vec4{vertex.position, 1}};
      min = glm::min(min, seen);
      max = glm::max(max, seen);
    }
  }
  constexpr float margin = 1.12f;
  const Vec3 half = (max - min) / 2.0f;
  // The radius is half the height to be framed. A figure 2 high and 3 wide gets max(1, 1.5) * 1.12
  // = 1.68 at aspect 1, but at aspect 2 its height decides and gives 1.12.
  return {eye * (min + half), std::max(half.y, half.x / aspect) * margin};
}

/// A gradient of the figure's strongest hue, pale in the middle so that dark figures stand out.
PortraitStyle Matched(PortraitStyle style, const Bitmap& figure) {
  const Vec3 slate{0.3f, 0.38f, 0.58f};
  // Starting from slate keeps the sum above zero, so the division below also holds for a grey or
  // empty figure.
  Vec3 sum = slate;
  for (std::size_t i = 0; i < figure.pixels.size(); i += Bitmap::channels) {
    const Vec3 color = Vec3{figure.pixels[i], figure.pixels[i + 1], figure.pixels[i + 2]} / 255.0f;
    const float chroma = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
    // The cube lets a few vivid pixels outweigh many dull ones: a chroma of 0.8 weighs 0.512, one
    // of 0.2 only 0.008.
    sum += color * chroma * chroma * chroma;
  }
  const Vec3 hue = glm::mix(slate, sum / std::max({sum.r, sum.g, sum.b}) * 0.9f, 0.9f);
  style.inner = Color::From({glm::mix(hue, Vec3{1}, 0.42f), 1});
  style.outer = Color::From({hue * slate * 0.9f + 0.04f, 1});
  return style;
}

/// Lays the figure, whose alpha is multiplied in, over the gradient.
void AddBackground(Bitmap& bitmap, const PortraitStyle& style) {
  const Vec2 glowCenter{0.5f, 0.4f};
  constexpr float glowRadius = 0.72f;
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      std::uint8_t* pixel = bitmap.At(x, y);
      const float outwards = glm::distance(Vec2{x, y} / Vec2{bitmap.size}, glowCenter) / glowRadius;
      const Vec4 back = glm::mix(style.inner.Rgba(), style.outer.Rgba(), glm::smoothstep(0.0f, 1.0f, outwards));
      const Vec4 front = Vec4{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
      const Vec4 both = front + Vec4{Vec3{back}, 1} * back.w * (1 - front.w);
      // Divides the alpha out again, so the result is plain colour. The lower bound avoids
      // dividing by zero where figure and gradient are both clear.
      const Vec4 plain = glm::min(Vec4{Vec3{both} / std::max(both.w, 1e-3f), both.w}, 1.0f);
      for (int c = 0; c < Bitmap::channels; ++c) pixel[c] = static_cast<std::uint8_t>(std::lround(plain[c] * 255));
    }
  }
}

}  // namespace

Bitmap RenderPortrait(const Object& subject, const PortraitStyle& style) {
  Sitting sitting;
  Gather(subject, sitting);
  DrawList& list = sitting.list;
  list.strokes.clear();
  list.scenery.clear();

  Bitmap portrait = Bitmap::Blank(style.pixels);
  if (!list.models.empty()) {
    const float aspect = static_cast<float>(style.pixels.x) / static_cast<float>(style.pixels.y);
    // The subject looks along its +z, so the eye is turned by 180 degrees to look back at its
    // face.
    const Quat eye = subject.Rotation() * Euler({pitch, 180 + style.turn, 0});
    const Sphere shown =
        style.framing == Framing::Bust && sitting.bust ? *sitting.bust : WholeFigure(list, eye, aspect);
    const float distance = shown.radius * distanceInRadii;
    // At zoom 1 the tangent of half the angle is 1/5, which at five radii away spans just one
    // radius up and down. Zoom 2 shows half as much.
    const float fieldOfView = 2 * std::atan(1 / (distanceInRadii * style.zoom));
    list.view.frame = Compose(shown.center - eye * Vec3{0, 0, distance}, eye, Vec3{1});
    list.view.projection = glm::perspectiveLH_NO(fieldOfView, aspect, distance / 8, distance * 4);
    list.light.toSun = eye * glm::normalize(Vec3{-0.55f, 0.6f, -0.75f});
    list.light.background = {0, 0, 0, 0};

    constexpr float outlineShare = 0.007f;
    Renderer& renderer = Renderer::Current();
    const gl::Target& target = renderer.PortraitTarget(style.pixels * supersampling);
    // A height of 256 is drawn as 512, which gives an outline of about 3.6 pixels, or 1.8 once
    // halved. The minimum of 1.5 keeps it visible on small portraits.
    renderer.DrawScene(list, target, Quality::Fine, std::max(static_cast<float>(target.Size().y) * outlineShare, 1.5f));
    portrait = Halved(target.Read());
  }
  AddBackground(portrait, style.matched ? Matched(style, portrait) : style);
  return portrait;
}

}  // namespace engine
