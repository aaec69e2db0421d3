/*
 * Holds the GLSL sources and builds them into linked programs. The Shader value picks a pair of
 * sources from a table, Attach puts a shared preamble before each and compiles it, and the
 * constructor links the two stages or throws with the driver's log. Textured variants share the
 * source of their plain ones and differ by a define. Uniform locations are looked up once per
 * program and then remembered.
 */
#include "engine/render/shaders.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::detail {
namespace {

// The locations must agree with the constants in `attribute`. The three rows form a 3 by 4 matrix:
// Placed moves a point when w is 1, and leaves out the translation for a direction with w at 0.
constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
layout(location = 4) in float glow;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 instance;
uniform mat4 toClip;

vec3 Placed(vec4 v) { return vec3(dot(row0, v), dot(row1, v), dot(row2, v)); }
)";

// place: position and 1 / range². aim: direction and the cosine at the cone's edge.
constexpr const char* kLampLight = R"(
float LampLight(vec3 offset, vec4 place, vec4 aim) {
  float distance2 = dot(offset, offset) + 0.0001;
  float offAxis = (dot(offset, aim.xyz) * inversesqrt(distance2) - aim.w) / (1.0 - aim.w);
  return clamp(offAxis * 3.0, 0.0, 1.0) * max(1.0 - distance2 * place.w, 0.0);
}
)";

// `haze` is linear in depth and clamped only at the pixel, so the largest face fogs correctly.
constexpr const char* kMeshVertex = R"(
uniform vec3 ambientSky, ambientGround, sunColor, sunDirection;
uniform vec2 fogRange;
uniform vec3 surface;  // Lit, fogged, and how much of what is behind it is covered.
uniform int lampCount;
uniform vec4 lampPlace[4], lampAim[4];
uniform vec3 lampColor[4];
uniform float poolHeight;
out vec4 shade;
out float haze;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
  vec3 world = Placed(vec4(position, 1.0));
  vec3 scale2 = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
  vec3 facing = normalize(Placed(vec4(normal / max(scale2, 1e-12), 0.0)));
  // The sun reaches a little past the edge, so that shaded sides keep their shape.
  vec3 light = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5) +
               sunColor * max(0.25 - 0.75 * dot(facing, sunDirection), 0.0);
  // The ground gets its lamp light from the pools.
  float offGround = max(step(poolHeight, world.y), step(facing.y, 0.99));
  for (int i = 0; i < lampCount; ++i) {
    vec3 offset = world - lampPlace[i].xyz;
    float lambert = 0.6 - 0.4 * dot(facing, normalize(offset));
    float share = LampLight(offset, lampPlace[i], lampAim[i]) * lambert * offGround;
    // Lamps fill the light up to a ceiling, so that several of them bleach nothing.
    light += max(1.3 - light, 0.0) * min(lampColor[i] * share, 1.0);
  }
  vec4 base = color * instance;
  shade = vec4(base.rgb * mix(vec3(1.0), light, surface.x * (1.0 - glow)), surface.z) * base.a;

  gl_Position = toClip * vec4(world, 1.0);
  haze = (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x) * surface.y;
  // Tall things rise out of the far fog, where they would pop up against the sky.
  gl_Position -= toClip[1] * (max(world.y - 1.0, 0.0) * smoothstep(0.7, 1.0, haze));
#ifdef TEXTURED
  texel = uv;
#endif
}
)";

// The colour is premultiplied, so the fog must be scaled by alpha as well. Where alpha is 0 but
// the colour is not, the surface adds light, and fog then fades it to nothing instead of adding
// the fog's colour.
constexpr const char* kMeshFragment = R"(
uniform vec3 fogColor;
in vec4 shade;
in float haze;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texel;
#endif

void main() {
  vec4 lit = shade;
#ifdef TEXTURED
  lit *= texture(picture, texel);
#endif
  pixel = vec4(mix(lit.rgb, fogColor * lit.a, clamp(haze, 0.0, 1.0)), lit.a);
}
)";

// Flattens the mesh onto its floor along the sun's rays.
constexpr const char* kShadowVertex = R"(
uniform vec2 slope;
uniform float reach;
out float strength;

void main() {
  vec3 world = Placed(vec4(position, 1.0));
  vec2 fallen = world.xz + slope * max(world.y - instance.x, 0.0);
  gl_Position = toClip * vec4(fallen.x, instance.x, fallen.y, 1.0);
  strength = (1.0 - gl_Position.w / reach) * 2.5;
}
)";

// The vertex stage gives (1 - depth / reach) * 2.5, so a shadow is full up to 60% of the reach and
// gone at its end. Clamping here, not at the vertices, keeps that true across large triangles.
constexpr const char* kShadowFragment = R"(
uniform vec4 shadowColor;
in float strength;

void main() { pixel = shadowColor * clamp(strength, 0.0, 1.0); }
)";

constexpr const char* kPoolVertex = R"(
out vec3 world;

void main() {
  world = position;
  gl_Position = toClip * vec4(position, 1.0);
}
)";

// Light falls off with the squared distance: at half the range, 0.75 of it is left. An alpha of 0
// makes premultiplied blending add the light and cover nothing.
constexpr const char* kPoolFragment = R"(
uniform vec4 lampPlace, lampAim;
uniform vec3 lampColor;
in vec3 world;

void main() { pixel = vec4(lampColor * LampLight(world - lampPlace.xyz, lampPlace, lampAim), 0.0); }
)";

// `cover` chooses between covering and adding: red at alpha 0.5 becomes (0.5, 0, 0, 0.5) with a
// cover of 1, and (0.5, 0, 0, 0), which only adds light, with 0.
constexpr const char* kFlatVertex = R"(
uniform float cover;
out vec4 shade;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  shade = vec4(color.rgb, cover) * color.a;
#ifdef TEXTURED
  texel = uv;
#endif
}
)";

// The product stays premultiplied only if the picture is premultiplied too.
constexpr const char* kFlatFragment = R"(
in vec4 shade;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 texel;
void main() { pixel = shade * texture(picture, texel); }
#else
void main() { pixel = shade; }
#endif
)";

struct Source {
  const char* vertex;
  const char* fragment;
  bool textured = false;
};

// Indexed by the value of Shader, so the order must follow that enum.
constexpr std::array<Source, 6> kSources{{
    {kMeshVertex, kMeshFragment},
    {kMeshVertex, kMeshFragment, true},
    {kShadowVertex, kShadowFragment},
    {kPoolVertex, kPoolFragment},
    {kFlatVertex, kFlatFragment},
    {kFlatVertex, kFlatFragment, true},
}};

GLuint Attach(GLuint program, GLenum stage, const Source& source) {
  const bool isVertex = stage == GL_VERTEX_SHADER;
  // GLSL wants the version line first, and the define must come before the code that tests it. The
  // pieces end in a null character, which is why glShaderSource gets no lengths.
  const std::array pieces{"#version 300 es\nprecision highp float;\n",
                          source.textured ? "#define TEXTURED\n" : "",
                          isVertex ? kVertexInputs : "out vec4 pixel;\n", kLampLight,
                          isVertex ? source.vertex : source.fragment};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion; it goes when the constructor detaches
  // it.
  glDeleteShader(shader);
  return shader;
}

}  // namespace

Program::Program(Shader shader) : _name(glCreateProgram()) {
  const Source& source = kSources[size_t(shader)];
  const std::array stages{Attach(_name, GL_VERTEX_SHADER, source),
                          Attach(_name, GL_FRAGMENT_SHADER, source)};
  glLinkProgram(_name);
  // Only this frees them, and each holds hundreds of kilobytes.
  for (const GLuint stage : stages) glDetachShader(_name, stage);

  GLint linked = GL_FALSE;
  // A stage that did not compile makes the link fail too, so this one check covers both.
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> reason{};
  glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
  // No destructor runs when a constructor throws, so the name has to be released here.
  glDeleteProgram(_name);
  throw std::runtime_error(std::string("cannot build a shader: ") + reason.data());
}

GLint Program::Uniform(const char* name) {
  const auto [entry, isNew] = _uniforms.try_emplace(name);
  // A name that the program does not use yields -1, which is remembered as well and which
  // glUniform calls ignore. The map's key only points at the characters of `name`.
  if (isNew) entry->second = glGetUniformLocation(_name, name);
  return entry->second;
}

}  // namespace engine::detail
