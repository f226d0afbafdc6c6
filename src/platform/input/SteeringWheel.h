#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// An on-screen steering wheel turned by dragging a finger (or the mouse) around its centre.
// The wheel's angle follows the pointer's angle about the centre as it moves, adding up over
// several turns and clamped to ±maxAngle; let go, it springs back to the centre. Steering is
// angle / maxAngle. Positive angles turn clockwise on the screen (to the right).
//
// Needs a RectLayout on the same object: its rectangle is where a drag may start and its
// centre is the wheel's hub. The object's local rotation about Z follows the angle (positive
// about +Z, which points into the canvas, is clockwise as seen) so the wheel can be drawn
// turned.
class SteeringWheel : public Component {
public:
    ~SteeringWheel() override;

    float maxAngle = 200;      // degrees either way
    float returnSpeed = 540;   // degrees per second back to the centre once let go
    float hubFraction = 0.12f; // drags this close to the hub (of the wheel's size) are ignored

    float angle() const { return angle_; }
    float steer() const { return maxAngle > 0 ? angle_ / maxAngle : 0.0f; }
    bool grabbed() const { return grabbed_; }

    // Called by the input facility's pointer router, with canvas positions.
    void Grab(glm::vec2 point);
    void Drag(glm::vec2 point);
    void LetGo() { grabbed_ = false; }
    // Springs back while not grabbed; called once a frame with the real frame time.
    void Tick(float realSeconds);
    // Straight ahead and let go at once.
    void Centre();

    void OnEnabled() override;
    void OnDisabled() override;

    // Every wheel that is enabled on an active object, in any runtime.
    static const std::vector<SteeringWheel*>& Live() { return Registry(); }

private:
    static std::vector<SteeringWheel*>& Registry();
    glm::vec2 hub() const;
    float hubRadius() const;
    void SetAngle(float degrees);

    float angle_ = 0;
    bool grabbed_ = false;
    bool haveReference_ = false;
    float referenceDegrees_ = 0; // the pointer's angle about the hub at the last move
};

} // namespace engine
