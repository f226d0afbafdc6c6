/*
 * Turns linear progress into quadratic easing, clamping first so overshoot stays at the ends.
 */
#include "platform/ui/Easing.h"

#include <algorithm>

namespace engine {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::EaseIn:
        return t * t;
    case Ease::EaseOut:
        return 1 - (1 - t) * (1 - t);
    // The halves meet at t = 0.5, where both give 0.5.
    case Ease::EaseInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

} // namespace engine
