#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Listeners.h"

#include <functional>

namespace engine {

// Once: runs to the end it is heading for, then stops. Loop: starts over from the start
// value. PingPong: turns round at either end (blinking bars).
enum class LoopStyle { Once, Loop, PingPong };

// A show tween: animates one property from a start value (factor 0) to an end value (factor 1)
// on real time, so panels animate while the game is paused.
//
// A tween runs exactly while it is enabled on an active object; it is added idle (disabled).
// PlayForward / PlayBackward enable it and head for the end / start value from wherever it is
// now, after `delay`. Disabling it stops it where it is; enabling it again carries on. A Once
// run lands exactly on its end value, raises the finished event once and disables itself.
// Loop and PingPong runs never finish.
//
// Subclasses (ShowTweens.h) say what property is animated.
class Tween : public Component {
public:
    Tween();

    float duration = 0.25f; // real seconds from one end to the other
    float delay = 0;        // real seconds waited at the start of every PlayForward/Backward
    Ease ease = Ease::Linear;
    LoopStyle style = LoopStyle::Once;

    void PlayForward() { Play(true); }
    void PlayBackward() { Play(false); }
    void Play(bool forward);
    // Puts it at its start value, heading forward, with the delay still to wait. Does not
    // start or stop it.
    void ResetToBeginning();
    // Jumps to a factor (clamped to 0..1) and applies it, without starting or stopping.
    void SetFactor(float factor);

    bool isPlaying() const { return isActiveAndEnabled(); }
    bool forward() const { return direction_ > 0; }
    // Progress through time, 0..1, before easing; 0 is the start value, 1 the end value.
    float factor() const { return factor_; }
    float easedFactor() const { return ApplyEase(ease, factor_); }

    ListenerId AddOnFinished(std::function<void()> fn, std::string name = {}) {
        return finished_.Add(std::move(fn), std::move(name));
    }
    bool RemoveOnFinished(ListenerId id) { return finished_.Remove(id); }

    void OnFrame() override;

    // One step of `realSeconds`; OnFrame calls it with the frame's real time.
    void Advance(float realSeconds);

protected:
    // Sets the animated property for an eased factor (exactly 0 or 1 at the ends).
    virtual void Apply(float eased) = 0;

private:
    void ApplyFactor() { Apply(easedFactor()); }
    void Finish();

    float factor_ = 0;
    float direction_ = 1;
    float delayLeft_ = 0;
    Listeners finished_;
};

// A tween between two values of one type; value() is the value at the current factor.
template <class T> class ValueTween : public Tween {
public:
    T from{};
    T to{};
    T value() const { return Mix(from, to, easedFactor()); }
};

} // namespace engine
