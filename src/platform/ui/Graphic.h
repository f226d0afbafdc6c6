#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// What sprites and labels share: a tint colour whose alpha is the widget's own alpha.
class Graphic : public Component {
public:
    glm::vec4 colour{1, 1, 1, 1};

    float alpha() const { return colour.a; }
    void setAlpha(float a) { colour.a = a; }

    // The alpha it is drawn with: its own times every group alpha above it.
    float effectiveAlpha() const;
    // The colour it is drawn with (rgb as set, alpha as effectiveAlpha()).
    glm::vec4 effectiveColour() const;
};

} // namespace engine
