#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace engine::detail {

/// Owns the name of an OpenGL object, which is made when it is first asked for.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() = default;
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~GlObject() {
    if (_name) Delete(1, &_name);
  }

  GLuint Name() {
    if (!_name) Generate(1, &_name);
    return _name;
  }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// OpenGL takes a byte offset into a buffer as a pointer.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Binds `buffer` and replaces its contents with a contiguous range.
template <class Range>
void Fill(GLenum target, GlBuffer& buffer, const Range& items, GLenum usage) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, GLsizeiptr(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds an attribute from the bound buffer: floats, or bytes that stand for 0 to 1.
inline void FeedAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                        BufferOffset(offset));
}

}  // namespace engine::detail
