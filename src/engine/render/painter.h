#pragma once

#include <map>
#include <span>

#include "engine/render/gpu_store.h"
#include "engine/render/graphics.h"
#include "engine/render/shaders.h"
#include "engine/render/view.h"

namespace engine::detail {

/// Turns views and overlays into OpenGL calls on the bound framebuffer.
class Painter {
 public:
  GpuStore store;
  Graphics::Stats stats;

  /// To be called before the framebuffer is bound: see `GpuStore::Bind`.
  void Prepare(const View& view);
  /// Deferred textures wait for a later frame, unseen, once this one has sent `pixels` new pixels.
  void Prepare(const Overlay& overlay, int64_t pixels);

  /// Clears first. It reorders the view's draws.
  void Paint(View& view, IVec2 size);
  void Paint(const Overlay& overlay, IVec2 size);

 private:
  Program& Use(Shader shader, const Mat4& toClip);
  Program& UseMeshShader(const View& view, bool textured);
  void PaintMeshes(const View& view, std::span<const MeshDraw> draws);
  void PaintShadows(const View& view);
  void PaintLightPools(const View& view);
  void PaintEffects(const View& view);

  template <class Colorer, class Setup>
  void DrawInstanced(std::span<const MeshDraw> draws, Colorer colorOf, Setup setUp);
  template <class Vertex>
  void Stream(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
  void UseFlatShader(const Mat4& toClip, const TexturePtr& texture, Blend blend);
  void DrawTriangles(uint32_t firstIndex, size_t indexCount, size_t instances = 1);

  std::map<Shader, Program> _programs;
  /// By the size of their vertex. A layout that changed would make drivers compile anew.
  std::map<size_t, GlVertexArray> _streamLayouts;
  GlBuffer _streamVertices;
  GlBuffer _streamIndices;
};

}  // namespace engine::detail
