/*
 * Keeps a queue of notices whose front one is on screen, with shownFor_ as the age of that one
 * alone.
 */
#include "platform/device/Toasts.h"

#include "platform/log/Log.h"

namespace engine {

void Toasts::Show(std::string text) {
    Log::Info("notice: " + text);
    history_.push_back(text);
    if (queue_.empty()) {
        shownFor_ = 0;
    }
    queue_.push_back(std::move(text));
}

void Toasts::Update(float realSeconds) {
    if (queue_.empty()) {
        return;
    }
    shownFor_ += realSeconds;
    // A small tolerance so 105 frames of 1/30 s count as the full 3.5 s despite rounding.
    constexpr float kTolerance = 1e-4f;
    // Time left over goes to the next notice: 4.0 s with two queued drops one and leaves the other
    // at 0.5 s.
    while (!queue_.empty() && shownFor_ + kTolerance >= kLongDuration) {
        shownFor_ -= kLongDuration;
        queue_.pop_front();
    }
    if (queue_.empty()) {
        shownFor_ = 0;
    }
}

std::optional<Toasts::Visible> Toasts::current() const {
    if (queue_.empty()) {
        return std::nullopt;
    }
    return Visible{queue_.front(), shownFor_};
}

void Toasts::Clear() {
    // The history is kept.
    queue_.clear();
    shownFor_ = 0;
}

} // namespace engine
