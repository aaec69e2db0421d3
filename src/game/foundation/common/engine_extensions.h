/*
 * Declares groups of static helpers that extend engine classes from outside, so that calling code
 * can treat margins, whole bodies, textures and node trees in one call. None of them keeps state
 * between calls.
 */
#pragma once

#include <vector>

#include "engine/physics/physics_2d.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

/// Margins of a stretched rectangle.
class RectTransformExtensions {
 public:
  // Margins are distances inward from the matching edge, so a positive value shrinks the rectangle
  // on that side.
  static void SetLeft(engine::RectTransform& rt, float left);
  static void SetRight(engine::RectTransform& rt, float right);
  static void SetTop(engine::RectTransform& rt, float top);
  static void SetBottom(engine::RectTransform& rt, float bottom);
  /// Raises the top edge.
  static void AddTop(engine::RectTransform& rt, float top);
};

class Rigidbody2DExtensions {
 public:
  static std::vector<engine::Ref<engine::Collider2D>> GetAllColliders(
      const engine::RigidBody2D& body);
  // Works through the colliders attached at the time of the call, so one attached later needs
  // another call.
  static void IgnoreCollision(const engine::RigidBody2D& body,
                              engine::Ref<engine::Collider2D> collider, bool ignore);
  static void IgnoreCollision(const engine::RigidBody2D& body, const engine::RigidBody2D& other,
                              bool ignore);
};

class Texture2DExtensions {
 public:
  /// Without uploading.
  static void FillRaw(engine::Texture& texture, engine::Color32 color);
  // Fills and then uploads; use `FillRaw` when more pixel edits follow, so that one upload serves
  // them all.
  static void Fill(engine::Texture& texture, engine::Color32 color);
  static engine::IVec2 GetDimensions(const engine::Texture& texture);
  static bool Contains(const engine::Texture& texture, engine::IVec2 point);
  static bool Contains(const engine::Texture& texture, int x, int y);
};

class LayerExtentions {
 public:
  static void SetLayerRecursivelyExtention(engine::Ref<engine::Node> obj, int layer);
};
