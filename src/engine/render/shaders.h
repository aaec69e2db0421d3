#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/render/gl_object.h"

namespace engine::detail {

/// The locations of the vertex attributes in all shaders.
namespace attribute {
inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kColor = 1;
inline constexpr GLuint kUv = 2;
inline constexpr GLuint kNormal = 3;
inline constexpr GLuint kGlow = 4;
inline constexpr GLuint kInstance = 5;  ///< And the three after it.
}  // namespace attribute

/// A software renderer pays for every instruction at every pixel, so light is worked out at the
/// vertices and each way of colouring a pixel has a program of its own. All give premultiplied
/// colours.
enum class Shader { Mesh, TexturedMesh, Shadow, LightPool, Flat, TexturedFlat };

class Program {
 public:
  /// Throws when it does not compile.
  explicit Program(Shader shader);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  /// `name` must be a literal.
  GLint Uniform(const char* name);

 private:
  GLuint _name;
  std::unordered_map<std::string_view, GLint> _uniforms;
};

}  // namespace engine::detail
