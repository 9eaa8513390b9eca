// What every shader for models starts with: the vertex, its bone and the material.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // Bone, glow, shine and dye.
uniform mat4 toClip;
uniform mat3x4 bones[32];  // Rows.
uniform vec4 dye;
uniform vec4 tint;
uniform float saturation;

mat3x4 Bone() { return bones[int(traits.x * 255.0 + 0.5)]; }

vec4 Paint() {
  // Dye keeps some of the shading that is painted into the colour.
  float brightness = max(color.r, max(color.g, color.b));
  vec3 dyed = mix(color.rgb, dye.rgb * (0.45 + 0.7 * brightness), dye.a * traits.w);
  float grey = 0.2 + 0.7 * dot(dyed, vec3(0.3, 0.55, 0.15));
  return vec4(mix(vec3(grey), dyed, saturation), color.a) * tint;
}
#endif
