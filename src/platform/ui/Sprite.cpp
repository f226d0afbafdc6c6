/*
 * Limits a sprite's fill to 0..1, turning NaN into 0.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Sprite::setFillAmount(float amount) {
    fill_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine
