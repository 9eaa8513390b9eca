// Thin owners of OpenGL's objects, for the renderer alone.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/picture.h"

namespace engine::gl {

/// Meshes and textures may outlive the context, so an object is only noted when its owner goes.
/// DeleteDiscarded() then deletes it.
class Name {
 public:
  enum Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

  explicit Name(Kind kind);
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name();

  operator GLuint() const { return _name; }

  static void DeleteDiscarded();

 private:
  Kind _kind;
  GLuint _name = 0;
};

/// Files of data/shaders, named apart by blanks and joined; each holds both stages. Compiled at first use, and lives as
/// long as the context.
class Program {
 public:
  explicit Program(std::string_view files, std::string_view defines = {}) : _files(files), _defines(defines) {}

  void Use();

  // For the program in use. A name must be a literal; one that the shader lacks is ignored.
  GLint Uniform(const char* name);
  void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
  void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x); }

 private:
  void Link();

  std::string_view _files;
  std::string_view _defines;
  GLuint _program = 0;
  std::map<const char*, GLint> _uniforms;
};

/// Confines drawing, clearing and copying to `box`.
void Scissor(PixelBox box);

/// Colour and depth to draw into.
class Target {
 public:
  explicit Target(glm::ivec2 size, int samples = 0);
  struct SharedDepth {};
  /// Draws into the depth of `depthOf`, which must outlive it. Its colour is a filtered texture, which can be read.
  Target(const Target& depthOf, SharedDepth);
  /// A copy would share the device's names with the original.
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  struct ColorAlone {};
  /// Colour alone, in a texture that is read texel for texel.
  Target(glm::ivec2 size, ColorAlone);

  /// No two targets have the same.
  std::uint64_t Serial() const { return _serial; }

  glm::ivec2 Size() const { return _size; }
  void Bind() const;
  /// `destination` is a framebuffer without samples, and is bound afterwards. `row` counts from its bottom.
  void CopyTo(GLuint destination, GLbitfield buffers, int row = 0) const;
  /// Only `box`, to the same place.
  void CopyTo(GLuint destination, GLbitfield buffers, PixelBox box) const {
    CopyTo(destination, buffers, box, box.min);
  }
  /// Only `box`, with its corner at `to`.
  void CopyTo(GLuint destination, GLbitfield buffers, PixelBox box, glm::ivec2 to) const;
  GLuint Framebuffer() const { return _framebuffer; }
  const std::optional<Name>& ColorTexture() const { return _colorTexture; }
  /// Its alpha is multiplied in.
  Bitmap Read() const;

 private:
  static std::uint64_t NextSerial();

  glm::ivec2 _size;
  std::uint64_t _serial = NextSerial();
  Name _color{Name::Renderbuffer};
  Name _depth{Name::Renderbuffer};
  Name _framebuffer{Name::Framebuffer};
  std::optional<Name> _colorTexture;
};

/// The target that is kept in `slot`, made anew when it has another size.
Target& Sized(std::optional<Target>& slot, glm::ivec2 size, int samples = 0);

/// Vertices and indices on the device.
struct Geometry {
  template <class Vertex>
  void Fill(const std::vector<Vertex>& vertexList, const std::vector<std::uint32_t>& indexList, GLenum usage) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, vertexList.size() * sizeof(Vertex), vertexList.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexList.size() * sizeof(std::uint32_t), indexList.data(), usage);
    indexCount = indexList.size();
  }

  Name array{Name::VertexArray};
  Name vertices{Name::Buffer};
  Name indices{Name::Buffer};
  std::size_t indexCount = 0;
};

/// Says where an attribute lies in the bound vertices. Bytes count from 0 to 1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);
/// Makes room for a texture that is filtered and does not wrap, and leaves it bound.
void AllocateTexture(GLuint texture, GLenum format, glm::ivec2 size, int levels = 1);
void Switch(GLenum capability, bool on);
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, PictureStats& stats);

}  // namespace engine::gl
