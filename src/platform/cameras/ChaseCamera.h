#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Keeps its object (a camera) at a place relative to a target object and looking at a point
// of it, after everything else moved in the frame (late). Both are given in the target's
// frame: its heading only, so the view stays level when the target tilts, or its full
// rotation with `followTilt`. In that frame +Z is behind the target and +Y up.
//
// The heading the camera follows eases towards the target's (headingSharpness, per second)
// so turns swing the view round smoothly; the camera's place eases towards where it should be
// (positionSharpness) and its rotation towards looking at the point (rotationSharpness). A
// sharpness of 0 follows at once. When switched on, or given a new target, it starts at its
// place instead of gliding in from where it last was.
class ChaseCamera : public Component {
public:
    glm::vec3 offset{0, 5.5f, 16.0f};
    glm::vec3 lookAt{0, 1.8f, -4.0f};
    float headingSharpness = 4.0f;
    float positionSharpness = 12.0f;
    float rotationSharpness = 12.0f;
    bool followTilt = false;

    GameObject* target() const { return target_; }
    void setTarget(GameObject* target);
    // Jump to the resting place at the next late frame.
    void Snap() { snap_ = true; }

    // Where the camera rests and how it turns for the target as it stands now.
    glm::vec3 RestingPosition() const;
    glm::quat RestingRotation() const;

    void OnEnabled() override { snap_ = true; }
    void OnLateFrame() override;

private:
    glm::quat Frame(float heading) const;
    float TargetHeading() const;

    GameObject* target_ = nullptr;
    bool snap_ = true;
    float heading_ = 0; // radians, eased
};

} // namespace engine
