/*
 * Creates, binds and deletes OpenGL objects on behalf of their owners. A Name takes its object at
 * once but only queues it when it goes, and DeleteDiscarded empties that queue while the context
 * is current. A Program links itself at its first Use, which must come before Uniform or Set.
 * Targets build a framebuffer, check it as they are made, and are then drawn into, copied or read.
 * Most calls act on whatever is bound, so the order of binding matters throughout.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/data/document.h"

namespace engine::gl {
namespace {

struct Lifecycle {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of Name::Kind.
const Lifecycle lifecycles[] = {{glGenBuffers, glDeleteBuffers},
                                {glGenVertexArrays, glDeleteVertexArrays},
                                {glGenTextures, glDeleteTextures},
                                {glGenRenderbuffers, glDeleteRenderbuffers},
                                {glGenFramebuffers, glDeleteFramebuffers}};

auto& Discarded() {
  // Never freed, since cached meshes are discarded as the process ends.
  static auto* names = new std::vector<std::pair<Name::Kind, GLuint>>;
  return *names;
}

std::string ReadShader(std::string_view name) {
  const auto file = DataFolder() / "shaders" / fmt::format("{}.glsl", name);
  std::ifstream in(file);
  if (!in) throw std::runtime_error("Cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

// Both stages compile the same body, told apart by the defines put before it. The version line has
// to be the very first text, so `body` must not bring its own.
void AttachShader(GLuint program, GLenum stage, const std::string& body) {
  const char* parts[] = {"#version 300 es\nprecision highp float;\n",
                         stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n",
                         body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
  }
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes when the program lets go of it.
  glDeleteShader(shader);
}

}  // namespace

Name::Name(Kind kind) : _kind(kind) { lifecycles[kind].create(1, &_name); }

// Makes no call to OpenGL, so it may run when there is no context.
Name::~Name() { Discarded().emplace_back(_kind, _name); }

// The list is cleared straight after, since OpenGL may hand out a deleted number again and a
// second deletion would hit the new object.
void Name::DeleteDiscarded() {
  for (const auto& [kind, name] : Discarded()) lifecycles[kind].destroy(1, &name);
  Discarded().clear();
}

void Program::Use() {
  if (!_program) Link();
  glUseProgram(_program);
}

// The defines run straight into the first file, so they must end with a line break. Both members
// are views, whose text must still exist at the first Use.
void Program::Link() {
  std::string body(_defines);
  for (const std::string_view file : Split(_files)) body += ReadShader(file);
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, body);
  AttachShader(program, GL_FRAGMENT_SHADER, body);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(fmt::format("The shader {} does not link", _files));
  // Set only after success, so a program that failed is tried again at the next Use.
  _program = program;
}

// The cache compares addresses, not text, which is why names must be literals. A missing uniform
// is remembered as -1, which the glUniform calls ignore.
GLint Program::Uniform(const char* name) {
  const auto [entry, isNew] = _uniforms.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(_program, name);
  return entry->second;
}

namespace {

// Attaches to the framebuffer that is bound, so that must be bound first. With 0 samples the
// storage is ordinary.
void Attach(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CheckComplete(glm::ivec2 size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}.", size.x, size.y));
  }
}

}  // namespace

std::uint64_t Target::NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

Target::Target(glm::ivec2 size, int samples) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size, samples);
  Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size, samples);
  CheckComplete(size);
}

// A texture has one sample, and a framebuffer cannot mix sample counts, so `depthOf` must have
// been made with 0 samples or the check throws. The target's own renderbuffers get no storage.
Target::Target(const Target& depthOf, SharedDepth) : _size(depthOf._size) {
  AllocateTexture(_colorTexture.emplace(Name::Texture), GL_RGBA8, _size);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *_colorTexture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthOf._depth);
  CheckComplete(_size);
}

Target::Target(glm::ivec2 size, ColorAlone) : _size(size) {
  glBindTexture(GL_TEXTURE_2D, _colorTexture.emplace(Name::Texture));
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *_colorTexture, 0);
  CheckComplete(_size);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
}

// Copies without scaling: 600 rows at `row` 40 land in rows 40 to 639. From a target with samples
// OpenGL wants both rectangles to be the same, so `row` must then be 0.
void Target::CopyTo(GLuint destination, GLbitfield buffers, int row) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, row, _size.x, row + _size.y, buffers, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glViewport(0, 0, _size.x, _size.y);
}

// A source with samples needs `to` to equal `box.min`. The viewport afterwards covers this
// target's whole size, not just the box.
void Target::CopyTo(GLuint destination, GLbitfield buffers, PixelBox box, glm::ivec2 to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  const glm::ivec2 end = to + box.Size();
  glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, to.x, to.y, end.x, end.y, buffers, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glViewport(0, 0, _size.x, _size.y);
}

// Needs a target without samples, since glReadPixels refuses others. Leaves this target bound.
Bitmap Target::Read() const {
  const int rowBytes = _size.x * Bitmap::channels;
  Bitmap bitmap{_size, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes) * _size.y)};
  Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](int index) { return bitmap.pixels.begin() + index * rowBytes; };
  // OpenGL gives the bottom row first and a Bitmap starts at the top, so rows are swapped in
  // pairs. With 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
  for (int top = 0; top < _size.y / 2; ++top) std::swap_ranges(row(top), row(top + 1), row(_size.y - 1 - top));
  return bitmap;
}

// Only the size is compared; `samples` counts just when a target is made. References to the old
// target end when it is replaced.
Target& Sized(std::optional<Target>& slot, glm::ivec2 size, int samples) {
  if (slot && slot->Size() == size) return *slot;
  slot.reset();
  // The reset has only queued the old objects; deleting them now frees their memory before the new
  // target takes its own.
  Name::DeleteDiscarded();
  return slot.emplace(size, samples);
}

// The vertex array and the vertex buffer must both be bound, since the call records them. Types
// other than float are scaled, so an unsigned byte of 255 arrives as 1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void AllocateTexture(GLuint texture, GLenum format, glm::ivec2 size, int levels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is fixed for good, so another size needs another texture.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The box counts from the bottom left, and the test stays on until it is switched off.
void Scissor(PixelBox box) {
  glEnable(GL_SCISSOR_TEST);
  const glm::ivec2 size = box.Size();
  glScissor(box.min.x, box.min.y, size.x, size.y);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, PictureStats& stats) {
  // The offset is in bytes: index 6 starts at byte 24 of the bound index buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine::gl
