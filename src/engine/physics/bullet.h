#pragma once

// Bullet's double-precision build, so that contacts are as good 50 km down the track as at its
// start. Only the sources of this folder include it.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/pose.h"

namespace engine::detail {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace engine::detail
