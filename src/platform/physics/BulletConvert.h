#pragma once

// glm values to Bullet's and back. Only the implementation files of platform/physics and
// platform/vehicle include this (Bullet stays out of every other header).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::bullet {

inline btVector3 Bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 Glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion Bt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat Glm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

} // namespace engine::bullet
