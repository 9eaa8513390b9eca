// The back of a model, swollen by a pixel or so, shows around it as a dark edge.
flat VARYING vec4 vColor;

#ifdef VERTEX
uniform vec2 thickness;  // In clip units.

void main() {
  mat3x4 bone = Bone();
  vec4 clip = toClip * vec4(vec4(position, 1.0) * bone, 1.0);
  vec4 outwards = toClip * vec4(vec4(normal, 0.0) * bone, 0.0);
  vec2 onScreen = (outwards.xy - clip.xy / clip.w * outwards.w) / thickness;
  clip.xy += onScreen * inversesqrt(dot(onScreen, onScreen) + 1e-6) * thickness * clip.w;
  // Set back a little, so that small details get no edges of their own.
  clip.z += 0.015 / clip.w;
  gl_Position = clip;
  vColor = vec4(Paint().rgb * 0.2 + vec3(0.04, 0.03, 0.07), 1.0);
}
#else
out vec4 result;

void main() { result = vColor; }
#endif
