/*
 * Combines a widget's own alpha with the group alphas on its object and ancestors.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/GroupAlpha.h"

namespace engine {

float Graphic::effectiveAlpha() const {
    return colour.a * InheritedAlpha(gameObject());
}

glm::vec4 Graphic::effectiveColour() const {
    return {glm::vec3(colour), effectiveAlpha()};
}

} // namespace engine
