#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::detail {

/// An off-screen surface with depth and stencil.
class Framebuffer {
 public:
  /// Binds it, making it anew when the size has changed.
  void Bind(IVec2 size, int samples = 0);
  /// The same, with a texture that holds the colours.
  void BindTo(GLuint texture, IVec2 size);
  /// Copies its colours to the bound framebuffer, which has its size.
  void CopyToBound();

 private:
  static void Attach(GlRenderbuffer& buffer, GLenum place, GLenum format, IVec2 size, int samples);

  GlFramebuffer _name;
  GlRenderbuffer _color;
  GlRenderbuffer _depth;
  IVec2 _size;
};

/// Pixels of the bound framebuffer, bottom row first.
std::vector<Color32> ReadPixels(IVec2 size, IVec2 origin = {});

/// The graphics card's copies of meshes and textures, each made when it is first drawn.
class GpuStore {
 public:
  struct Instance {
    std::array<Vec4, 3> rows;  ///< Of the placement.
    Color color;
  };

  void Bind(const MeshPtr& mesh, const std::vector<Instance>& instances);
  /// Brings the copy up to date and binds it. A deferred texture may draw to paint itself, so a
  /// pass calls this for all its textures before it sets any state.
  void Bind(const TexturePtr& texture);
  void BindAsTarget(const TexturePtr& texture);
  /// A surface to paint a picture on, which the pictures of one screen share.
  void BindFilm(IVec2 size);
  /// Whether binding it would paint it first.
  bool MustPaint(const TexturePtr& texture) const;
  /// All the pixels sent to the graphics card so far.
  int64_t PixelsSent() const { return _pixelsSent; }
  /// Between frames: frees the copies of what no longer exists, and of what is idle and can be
  /// made again.
  void Sweep();

 private:
  struct MeshCopy {
    std::weak_ptr<const Mesh> source;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    uint64_t lastUse = 0;  ///< A frame.
  };
  struct TextureCopy {
    std::weak_ptr<const Texture> source;
    GlTexture name;
    Framebuffer framebuffer;
    uint64_t lastUse = 0;  ///< A frame.
  };

  static void Create(TextureCopy& copy, Texture& texture);
  /// Into the bound copy of `texture`.
  void Send(const Texture& texture, Texture::Block block);
  void DropIdlePictures();

  /// Refilled for each draw, so that no mesh's layout ever changes: drivers compile for each one.
  GlBuffer _instances;
  std::unordered_map<const Mesh*, MeshCopy> _meshes;
  std::unordered_map<const Texture*, TextureCopy> _textures;
  std::optional<Framebuffer> _film;
  uint64_t _lastFilmUse = 0;
  uint64_t _frame = 0;
  int64_t _pixelsSent = 0;
};

}  // namespace engine::detail
