#pragma once

namespace engine {

// Easing curves for tweens. Every curve maps 0 to exactly 0 and 1 to exactly 1, so a tween's
// ends land exactly on its start and end values.
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };

float ApplyEase(Ease ease, float t);

// Interpolation that returns `from` exactly at t <= 0 and `to` exactly at t >= 1.
template <class T> T Mix(const T& from, const T& to, float t) {
    if (t <= 0) {
        return from;
    }
    if (t >= 1) {
        return to;
    }
    return from + (to - from) * t;
}

} // namespace engine
