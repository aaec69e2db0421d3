/*
 * Converts between world points and pixels through the half extents of the view one unit ahead,
 * which WorldToScreen divides by and ScreenToWorld multiplies with. Cameras are in a roster while
 * enabled, and Main searches it.
 */
#include "engine/render/camera.h"

#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Cameras = detail::Roster<Camera>;

constexpr float kDesignAspect = 9.0f / 16;

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : Cameras::All()) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->Width(), target->Height()) : glm::max(Screen::Size(), 1.0f);
}

Vec2 Camera::HalfExtents() const {
  const Vec2 pixels = PixelSize();
  const float aspect = pixels.x / pixels.y;
  // At an aspect of 0.5 this is 0.5625 / 0.5 = 1.125, which restores the width seen at 9:16.
  const float widening = target ? 1 : std::max(1.0f, kDesignAspect / aspect);
  return Vec2(aspect, 1) * std::tan(Clamp(fieldOfView, 1.0f, 170.0f) * kDegToRad / 2) * widening;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = node->ToLocalDirection(point - node->Position());
  // A point level with the eye has no projection and gets the centre instead of a division by
  // zero.
  const Vec2 offset = local.z == 0 ? Vec2() : Vec2(local) / (HalfExtents() * local.z);
  return {(offset + 1.0f) * 0.5f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Vec2 offset = Vec2(screenPoint) / PixelSize() * 2.0f - 1.0f;
  return node->Position() + node->ToWorldDirection(Vec3(offset * HalfExtents(), 1) * screenPoint.z);
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
  const Vec3 eye = node->Position();
  const Vec3 toFarPlane = ScreenToWorld({screenPoint, farPlane}) - eye;
  // Scaling the way to the far plane by near / far gives a start on the near plane.
  return {eye + toFarPlane * (nearPlane / farPlane), Normalized(toFarPlane)};
}

void Camera::OnEnable() { Cameras::Join(this); }

void Camera::OnDisable() { Cameras::Leave(this); }

}  // namespace engine
