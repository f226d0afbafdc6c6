#pragma once

#include "platform/ui/Tween.h"

#include <glm/glm.hpp>

namespace engine {

// The object's local scale (a panel that grows into view, a day tile that pulses).
class ScaleTween : public ValueTween<glm::vec3> {
public:
    ScaleTween() {
        from = glm::vec3(0);
        to = glm::vec3(1);
    }

protected:
    void Apply(float eased) override;
};

// The alpha of the object's group alpha (a panel fading with its children); without one, the
// alpha of its sprite or label.
class AlphaTween : public ValueTween<float> {
public:
    AlphaTween() {
        from = 0;
        to = 1;
    }

protected:
    void Apply(float eased) override;
};

// A position: the offset (x, y) of the object's RectLayout for a UI element, otherwise the
// object's local position (a bus model sliding into the garage view).
class PositionTween : public ValueTween<glm::vec3> {
protected:
    void Apply(float eased) override;
};

// The colour of the object's sprite or label (a full-screen fade).
class ColourTween : public ValueTween<glm::vec4> {
public:
    ColourTween() {
        from = glm::vec4(1);
        to = glm::vec4(1);
    }

protected:
    void Apply(float eased) override;
};

} // namespace engine
