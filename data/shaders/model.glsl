// Painted miniatures: a warm sun, cool shade, a rim, and a glint on metal.
// Lit at each vertex unless PER_PIXEL is defined. SCENERY adds shadows, mottling, fog and the vignette.
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 bounce;
uniform vec3 rim;
uniform vec4 flash;
uniform float glow;
uniform float cover;

// `finish` is glow and shine. `exposure` is how much of the sun and of the sky reach this point.
vec3 Lit(vec3 paint, vec3 at, vec3 n, vec2 finish, vec2 exposure) {
  vec3 toEye = normalize(eye - at);
  float sunny = smoothstep(-0.2, 1.0, dot(n, toSun)) * exposure.x;
  vec3 lit = paint * (mix(bounce, sky, n.y * 0.5 + 0.5) * exposure.y + sun * sunny * 0.85);

  float facing = max(dot(n, toEye), 0.0);
#ifndef SCENERY
  float edge = (1.0 - facing) * (1.0 - facing);
  float upwards = smoothstep(-0.6, 0.4, n.y);
  lit += paint * facing * 0.1;
#ifdef PER_PIXEL
  lit += rim * (paint + 0.35) * edge * edge * upwards * 0.6;
#else
  // Vertices are too far apart for a rim, and only the silhouette gets an outline: darker edges part the limbs.
  lit *= 1.04 - edge * (0.5 - 0.3 * upwards);
#endif
#endif

  // Metal mirrors a bright sky over a dark ground.
  float skyward = smoothstep(-0.5, 0.5, 2.0 * facing * n.y - toEye.y);
  float glint = smoothstep(0.88, 0.99, dot(n, normalize(toSun + toEye))) * exposure.x;
  lit = mix(lit, lit * (0.7 + 0.4 * skyward) + glint * (0.25 + 0.3 * paint), finish.y);
  return mix(mix(lit, paint * 1.1, max(finish.x, glow)), flash.rgb, flash.a);
}

vec4 Blended(vec3 rgb, float alpha) { return vec4(rgb, cover) * alpha; }

VARYING vec4 vColor;
#ifdef PER_PIXEL
VARYING vec3 vAt;
VARYING vec3 vNormal;
VARYING vec2 vFinish;
VARYING vec3 vClip;
#endif

#ifdef VERTEX
void main() {
  mat3x4 bone = Bone();
  vec3 at = vec4(position, 1.0) * bone;
  vec3 n = normalize(vec4(normal, 0.0) * bone);
  gl_Position = toClip * vec4(at, 1.0);
  vColor = Paint();
#ifdef PER_PIXEL
  vAt = at;
  vNormal = n;
  vFinish = traits.yz;
  vClip = gl_Position.xyw;
#else
  vColor = Blended(Lit(vColor.rgb, at, n, traits.yz, vec2(1.0)), vColor.a);
#endif
}

#elif defined(SCENERY)
uniform highp sampler2DShadow sunMap;
uniform highp sampler2DShadow skyMap;
uniform mat4 toSunMap;
uniform mat4 toSkyMap;
uniform vec4 fog;
uniform vec2 fogRange;
uniform float vignette;
out vec4 result;

// Four looks around a point, the first along `arm`.
float Open(highp sampler2DShadow map, vec3 at, vec2 arm) {
  vec3 a = vec3(arm, 0.0);
  vec3 b = vec3(-arm.y, arm.x, 0.0);
  return 0.25 * (texture(map, at + a) + texture(map, at - a) + texture(map, at + b) + texture(map, at - b));
}

float Noise(vec2 at) {
  vec2 cell = floor(at);
  vec2 part = smoothstep(0.0, 1.0, at - cell);
  vec4 corners = fract((cell.x + vec4(0, 1, 0, 1)) * 0.1731 + (cell.y + vec4(0, 0, 1, 1)) * 0.3719);
  corners = fract(corners * (corners * 91.7 + 43.3));
  vec2 rows = mix(corners.xz, corners.yw, part.x);
  return mix(rows.x, rows.y, part.y) - 0.5;
}

void main() {
  vec3 n = normalize(vNormal);
  float sunOpen = Open(sunMap, (toSunMap * vec4(vAt + n * 0.07 + toSun * 0.03, 1.0)).xyz, vec2(0.0007, 0.0003));
  float skyOpen = Open(skyMap, (toSkyMap * vec4(vAt + n * 0.2 + vec3(0, 0.06, 0), 1.0)).xyz, vec2(0.0031, 0.0014));

  vec2 canvas = mat2(0.8, 0.6, -0.6, 0.8) * vAt.xz + vAt.y * vec2(0.9, -0.7);
  float mottle = Noise(canvas * 0.55) * 0.11 + Noise(canvas.yx * 2.7) * 0.07 + Noise(canvas * 9.0) * 0.04;
  vec3 paint = vColor.rgb * (1.0 + mottle * vec3(1.15, 1.0, 0.7));
  vec3 lit = Lit(paint, vAt, n, vFinish, vec2(sunOpen * (0.8 + 0.2 * skyOpen), 0.72 + 0.28 * skyOpen));

  lit = mix(lit, fog.rgb, fog.a * smoothstep(fogRange.x, fogRange.y, distance(eye, vAt)));
  float outside = smoothstep(0.25, 0.75, distance(vClip.xy / vClip.z, vec2(0.0, 0.1)) / 2.0);
  result = Blended(lit * (1.0 - vignette * outside * vec3(1.0, 0.95, 0.75)), vColor.a);
}

#else
out vec4 result;

void main() {
#ifdef PER_PIXEL
  result = Blended(Lit(vColor.rgb, vAt, normalize(vNormal), vFinish, vec2(1.0)), vColor.a);
#else
  result = vColor;
#endif
}
#endif
