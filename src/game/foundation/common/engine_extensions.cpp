/*
 * Implements stateless helpers over engine objects: rectangle margins, collision switches between
 * bodies, pixel fills and layer changes. Each works directly on the object passed in, and the
 * broader ones build on the narrower, as body against body does on body against collider.
 */
#include "game/foundation/common/engine_extensions.h"

using engine::Collider2D;
using engine::RectTransform;
using engine::Ref;
using engine::RigidBody2D;
using engine::Texture;

void RectTransformExtensions::SetLeft(RectTransform& rt, float left) {
  rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformExtensions::SetRight(RectTransform& rt, float right) {
  // The offset is the negated margin, so a margin of 10 is stored as -10. The other axis is
  // written back unchanged.
  rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtensions::SetTop(RectTransform& rt, float top) {
  rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(RectTransform& rt, float bottom) {
  rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

void RectTransformExtensions::AddTop(RectTransform& rt, float top) {
  // Adds to the present offset, so calls accumulate: an offset of -30 raised by 10 becomes -20, a
  // top margin of 20.
  rt.SetOffsetMax(rt.OffsetMax() + engine::Vec2(0, top));
}

std::vector<Ref<Collider2D>> Rigidbody2DExtensions::GetAllColliders(const RigidBody2D& body) {
  return body.AttachedColliders();
}

void Rigidbody2DExtensions::IgnoreCollision(const RigidBody2D& body, Ref<Collider2D> collider,
                                            bool ignore) {
  for (const auto own : GetAllColliders(body)) {
    engine::Physics2D::IgnoreCollision(own, collider, ignore);
  }
}

void Rigidbody2DExtensions::IgnoreCollision(const RigidBody2D& body, const RigidBody2D& other,
                                            bool ignore) {
  // Covers each pair of colliders: bodies with two and three colliders take six engine calls.
  for (const auto collider : GetAllColliders(other)) IgnoreCollision(body, collider, ignore);
}

void Texture2DExtensions::FillRaw(Texture& texture, engine::Color32 color) {
  for (int x = 0; x < texture.Width(); ++x) {
    for (int y = 0; y < texture.Height(); ++y) texture.SetPixel(x, y, color);
  }
}

void Texture2DExtensions::Fill(Texture& texture, engine::Color32 color) {
  FillRaw(texture, color);
  texture.Upload();
}

engine::IVec2 Texture2DExtensions::GetDimensions(const Texture& texture) {
  return {texture.Width(), texture.Height()};
}

bool Texture2DExtensions::Contains(const Texture& texture, engine::IVec2 point) {
  return Contains(texture, point.x, point.y);
}

bool Texture2DExtensions::Contains(const Texture& texture, int x, int y) {
  // Upper bounds are exclusive: a width of 4 accepts x from 0 to 3, and an empty texture contains
  // no point.
  return x >= 0 && x < texture.Width() && y >= 0 && y < texture.Height();
}

void LayerExtentions::SetLayerRecursivelyExtention(Ref<engine::Node> obj, int layer) {
  // Makes a null root a no-op. The recursion ends by itself at nodes without children.
  if (!obj) return;
  obj->layer = layer;
  for (const auto child : obj->Children()) SetLayerRecursivelyExtention(child, layer);
}
