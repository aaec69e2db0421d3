/*
 * Keeps the OpenGL copies of meshes and textures, keyed by address and made when first bound. Each
 * entry watches its source, so a new object at a dead one's address gets a new copy. Binding a
 * texture also sends the pixels that have changed since the last time. Sweep ends a frame: it
 * drops copies that are dead or long idle, then advances the counter that the last uses are
 * measured by.
 */
#include "engine/render/gpu_store.h"

#include "engine/render/shaders.h"

namespace engine::detail {
namespace {

/// They are made here, since a driver that is asked for them stalls to compile shaders.
constexpr int kMipLevels = 4;
// A cell of 8 pixels shrinks to 4, 2 and 1, so the last level still has one whole pixel for each.
static_assert(Texture::kMipCell == 1 << (kMipLevels - 1));
/// Pixels of deferred textures that are kept for their next use.
constexpr int64_t kPictureBudget = 800'000;
constexpr uint64_t kIdleMeshFrames = 120;
constexpr uint64_t kIdleFilmFrames = 20;

/// So that filtering draws no dark fringe out of transparent pixels.
Color32 Premultiplied(Color32 c) {
  // Adding 127 rounds to the nearest: 200 at an alpha of 128 gives 25727 / 255 = 100.
  const auto scale = [c](uint8_t channel) { return uint8_t((channel * c.a + 127) / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

int LevelsOf(const Texture& texture) {
  const bool isLargeEnough = std::min(texture.Width(), texture.Height()) >= Texture::kMipCell;
  return texture.filter == Texture::Filter::Mipmapped && isLargeEnough ? kMipLevels : 1;
}

std::vector<Color32> Halved(const std::vector<Color32>& pixels, IVec2 size) {
  std::vector<Color32> half;
  half.reserve(pixels.size() / 4);
  for (int y = 0; y + 1 < size.y; y += 2) {
    const Color32* low = pixels.data() + std::ptrdiff_t{y} * size.x;
    // The mean of each 2 x 2 block, where adding 2 rounds it. An odd last row or column is left
    // out, so 5 x 3 becomes 2 x 1, the size that OpenGL gives the next level.
    const Color32* high = low + size.x;
    for (int x = 0; x + 1 < size.x; x += 2) {
      const auto mean = [&](uint8_t Color32::*c) {
        return uint8_t((low[x].*c + low[x + 1].*c + high[x].*c + high[x + 1].*c + 2) / 4);
      };
      half.push_back({mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)});
    }
  }
  return half;
}

void SetSampling(const Texture& texture) {
  const GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  const bool hasMipmaps = texture.filter == Texture::Filter::Mipmapped;
  const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // A texture too small for mipmaps may use this filter too, since storage from glTexStorage2D is
  // complete with a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void Framebuffer::Attach(GlRenderbuffer& buffer, GLenum place, GLenum format, IVec2 size,
                         int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Name());
}

void Framebuffer::Bind(IVec2 size, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, _name.Name());
  // Storage is made anew only when the size differs from that of the previous call.
  if (std::exchange(_size, size) == size) return;
  Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

void Framebuffer::BindTo(GLuint texture, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _name.Name());
  if (std::exchange(_size, size) == size) return;
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, 0);
}

void Framebuffer::CopyToBound() {
  // Changes the read binding alone, so the copy goes to whatever is bound for drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _name.Name());
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

std::vector<Color32> ReadPixels(IVec2 size, IVec2 origin) {
  std::vector<Color32> pixels(size_t(size.x) * size_t(size.y));
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GpuStore::Bind(const MeshPtr& mesh, const std::vector<Instance>& instances) {
  // The buffer keeps its name when refilled, so vertex arrays set up earlier read the new
  // instances without being touched.
  Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
  MeshCopy& copy = _meshes[mesh.get()];
  copy.lastUse = _frame;
  glBindVertexArray(copy.layout.Name());
  // An expired source means a new copy, or a new mesh at a dead one's address.
  if (!copy.source.expired()) return;

  copy.source = mesh;
  // Attributes are taken from the buffer bound at that moment, so this has to happen while
  // _instances is bound, before the vertices replace it. The four columns of floats start at bytes
  // 0, 16, 32 and 48, and the divisor moves on once per instance.
  for (GLuint i = 0; i < 4; ++i) {
    FeedAttribute(attribute::kInstance + i, 4, GL_FLOAT, sizeof(Instance), i * sizeof(Vec4));
    glVertexAttribDivisor(attribute::kInstance + i, 1);
  }
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->Vertices(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must already be bound here.
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices(), GL_STATIC_DRAW);
  FeedAttribute(attribute::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  FeedAttribute(attribute::kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  FeedAttribute(attribute::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  FeedAttribute(attribute::kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  FeedAttribute(attribute::kGlow, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
}

void GpuStore::Bind(const TexturePtr& texture) {
  TextureCopy& copy = _textures[texture.get()];
  if (copy.source.expired()) {
    // Starts over with a new name, since storage from glTexStorage2D cannot be allocated again for
    // an old one.
    copy = {.source = texture};
    Create(copy, *texture);
  }
  glBindTexture(GL_TEXTURE_2D, copy.name.Name());
  SetSampling(*texture);
  copy.lastUse = _frame;
  // The whole picture goes before the pasted blocks, so that these end up on top. Both are emptied
  // by the exchange and are not sent twice.
  if (std::exchange(texture->_isUnsent, false)) {
    Send(*texture, {{}, texture->_size, texture->_pixels});
  }
  for (Texture::Block& block : std::exchange(texture->_pasted, {})) {
    Send(*texture, std::move(block));
  }
}

void GpuStore::BindAsTarget(const TexturePtr& texture) {
  // Creates the name and storage that the framebuffer attaches.
  Bind(texture);
  TextureCopy& copy = _textures[texture.get()];
  copy.framebuffer.BindTo(copy.name.Name(), texture->_size);
}

void GpuStore::BindFilm(IVec2 size) {
  if (!_film) _film.emplace();
  _film->Bind(size);
  _lastFilmUse = _frame;
}

bool GpuStore::MustPaint(const TexturePtr& texture) const {
  if (!texture->_paint) return false;
  const auto copy = _textures.find(texture.get());
  // The same test as in Bind, but without adding an entry: true when the next Bind would call
  // _paint.
  return copy == _textures.end() || copy->second.source.expired();
}

void GpuStore::Sweep() {
  std::erase_if(_meshes, [this](const auto& entry) {
    return entry.second.source.expired() || _frame - entry.second.lastUse > kIdleMeshFrames;
  });
  // Must come before DropIdlePictures, which follows the bare pointers of the entries that are
  // left.
  std::erase_if(_textures, [](const auto& entry) { return entry.second.source.expired(); });
  DropIdlePictures();
  if (_frame - _lastFilmUse > kIdleFilmFrames) _film.reset();
  ++_frame;
}

void GpuStore::DropIdlePictures() {
  std::vector<std::pair<uint64_t, const Texture*>> pictures;
  for (const auto& [texture, copy] : _textures) {
    if (texture->_isRedrawable) pictures.emplace_back(copy.lastUse, texture);
  }
  // Newest first, so the budget goes to recent pictures. With three of 300,000 pixels the sum
  // reaches 900,000 at the oldest, which is dropped unless this frame used it. Dropped ones still
  // count, so nothing older slips in behind them.
  std::ranges::sort(pictures, std::greater());
  int64_t pixels = 0;
  for (const auto& [lastUse, texture] : pictures) {
    // A camera draws its target anew in every frame, so keeping an idle one would save nothing.
    const bool isTarget = !texture->_paint;
    if (!isTarget) pixels += texture->Area();
    if (lastUse != _frame && (isTarget || pixels > kPictureBudget)) _textures.erase(texture);
  }
}

void GpuStore::Send(const Texture& texture, Texture::Block block) {
  auto [origin, size, pixels] = std::move(block);
  // Missing pixels become kClear, so a texture without any is sent fully clear.
  pixels.resize(size_t(size.x) * size_t(size.y), ToColor32(kClear));
  _pixelsSent += std::ssize(pixels);
  // Has to precede the halving, so that transparent pixels add no colour to the means.
  for (Color32& pixel : pixels) pixel = Premultiplied(pixel);
  for (int level = 0; level < LevelsOf(texture); ++level) {
    // The exchange hands Halved the old size and leaves the new one in place for the upload.
    if (level > 0) pixels = Halved(pixels, std::exchange(size, size / 2));
    // An origin of 24 becomes 12, 6 and 3, which is exact because 24 is a multiple of the 8-pixel
    // cell.
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x >> level, origin.y >> level, size.x, size.y,
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

void GpuStore::Create(TextureCopy& copy, Texture& texture) {
  // Only queued here; Bind sends it after Create has allocated the storage.
  if (texture._paint) texture._pasted.push_back({{}, texture._size, texture._paint()});
  texture.Upload();
  glBindTexture(GL_TEXTURE_2D, copy.name.Name());
  glTexStorage2D(GL_TEXTURE_2D, LevelsOf(texture), GL_RGBA8, texture.Width(), texture.Height());
}

}  // namespace engine::detail
