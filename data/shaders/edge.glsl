// Smooths and outlines figures in a finished picture, in which their pixels have an alpha of 0.
#ifdef VERTEX
layout(location = 0) in vec2 pixel;
uniform vec2 texel;

void main() { gl_Position = vec4(pixel * texel * 2.0 - 1.0, 0.0, 1.0); }
#else
uniform vec2 texel;
uniform sampler2D picture;
out vec4 result;

const vec3 ink = vec3(0.07, 0.05, 0.1);

vec4 At(vec2 offset) { return texture(picture, (gl_FragCoord.xy + offset) * texel); }

void main() {
  // Each is the mean of four pixels.
  mat4 corners = mat4(At(vec2(-0.5, -0.5)), At(vec2(0.5, -0.5)), At(vec2(-0.5, 0.5)), At(vec2(0.5, 0.5)));
  float figureNearby = 1.0 - (corners * vec4(0.25)).a;
  if (figureNearby < 0.01) discard;

  // Blurs along an edge and never across it, nor where there is none.
  vec4 brightness = vec4(0.3, 0.55, 0.15, 1.0) * corners;
  vec2 along = vec2(dot(brightness, vec4(1, 1, -1, -1)), dot(brightness, vec4(-1, 1, -1, 1)));
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.12) * 0.3, -0.9, 0.9);
  vec4 smoothed = (At(along) + At(-along)) / 2.0;

  float outline = smoothed.a * smoothstep(0.0, 0.3, figureNearby);
  result = vec4(mix(smoothed.rgb, ink, outline * 0.75), 1.0);
}
#endif
