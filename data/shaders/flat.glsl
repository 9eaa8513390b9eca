// Effects and the overlay: a texture times a colour, both with their alpha multiplied in.
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  vUv = uv;
  vColor = color;
}
#else
uniform sampler2D picture;
out vec4 result;

void main() { result = texture(picture, vUv) * vColor; }
#endif
