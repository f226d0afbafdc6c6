/*
 * Advances a linear factor by real time and passes its eased form to the subclass's Apply. Play
 * sets the direction and delay and enables the component; each frame then waits out the delay,
 * moves the factor by the loop style and applies it.
 */
#include "platform/ui/Tween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween() {
    // Idle until played: a panel's show tween must not run when its scene opens.
    setEnabled(false);
}

void Tween::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    delayLeft_ = delay;
    setEnabled(true);
}

void Tween::ResetToBeginning() {
    direction_ = 1;
    delayLeft_ = delay;
    SetFactor(0);
}

void Tween::SetFactor(float factor) {
    factor_ = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
    ApplyFactor();
}

void Tween::OnFrame() {
    Advance(gameObject().scene().runtime().clock().unscaledDeltaTime());
}

void Tween::Advance(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) {
            return;
        }
        // Time beyond the delay goes into the animation: with 0.1 s left and a 0.25 s step, 0.15 s
        // is used.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const bool instant = duration <= 0;
    const float step = instant ? 0.0f : dt / duration;

    switch (style) {
    case LoopStyle::Once:
        factor_ += direction_ * step;
        if (instant || (direction_ > 0 && factor_ >= 1) || (direction_ < 0 && factor_ <= 0)) {
            // Snaps away any overshoot, and the end value is applied before Finish so that
            // listeners already see it.
            factor_ = direction_ > 0 ? 1.0f : 0.0f;
            ApplyFactor();
            Finish();
            return;
        }
        break;
    case LoopStyle::Loop:
        if (instant) {
            factor_ = direction_ > 0 ? 1.0f : 0.0f;
        } else {
            factor_ += direction_ * step;
            if (factor_ > 1 || factor_ < 0) {
                // Keeps the overshoot in either direction: 1.25 becomes 0.25 and -0.25 becomes
                // 0.75.
                factor_ -= std::floor(factor_);
            }
        }
        break;
    case LoopStyle::PingPong: {
        // Position along one there-and-back cycle of length 2: below 1 heading forward at
        // that factor, from 1 on heading back at factor 2 - phase.
        float phase = direction_ > 0 ? factor_ : 2 - factor_;
        // From 0.9 heading forward, a step of 0.3 gives phase 1.2, so it turns back at factor 0.8.
        phase = instant ? (direction_ > 0 ? 1.0f : 0.0f) : std::fmod(phase + step, 2.0f);
        direction_ = phase < 1 ? 1.0f : -1.0f;
        factor_ = phase < 1 ? phase : 2 - phase;
        break;
    }
    }
    ApplyFactor();
}

void Tween::Finish() {
    // Disabled before the listeners run, so one that calls Play again leaves the tween enabled.
    setEnabled(false);
    finished_.Invoke();
}

} // namespace engine
