/*
 * Folds input events into held states and one-frame edges. Apply routes each event by type; SetKey
 * and SetButton record a pressed or released edge only when the state really changes. Edges pile
 * up until ClearEdges, so a press and release within one frame both show. Losing a pad or the
 * focus goes through the same setters, so whatever was held ends with a release edge.
 */
#include "platform/input/DeviceState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;
} // namespace

float ApplyDeadZone(float value, float deadZone, float fullAt) {
    const float m = std::abs(value);
    // NaN fails every comparison, so it needs its own test.
    if (std::isnan(value) || m <= deadZone) {
        return 0;
    }
    if (fullAt <= deadZone) {
        return std::copysign(1.0f, value);
    }
    // With a dead zone of 0.15 and fullAt 1, -0.575 gives 0.425 / 0.85 = 0.5, returned as -0.5.
    return std::copysign(std::min((m - deadZone) / (fullAt - deadZone), 1.0f), value);
}

void DeviceState::Apply(const InputEvent& event) {
    std::visit(
        Overloaded{
            [&](const KeyEvent& e) { SetKey(e.key, e.down, e.repeat); },
            [&](const PointerEvent& e) {
                if (e.id == kMousePointer) {
                    mouse_ = e.position;
                }
            },
            [&](const GamepadButtonEvent& e) { SetButton(PadFor(e.device), e.button, e.down); },
            [&](const GamepadAxisEvent& e) {
                // Triggers run 0..1 and the other axes -1..1. A NaN would pass through clamp, so
                // it is zeroed first.
                const float lo =
                    (e.axis == GamepadAxis::LeftTrigger || e.axis == GamepadAxis::RightTrigger)
                        ? 0.0f
                        : -1.0f;
                const float v = std::isnan(e.value) ? 0.0f : std::clamp(e.value, lo, 1.0f);
                PadFor(e.device).axes[Index(e.axis)] = v;
            },
            [&](const GamepadConnectionEvent& e) {
                if (e.connected) {
                    PadFor(e.device);
                } else {
                    RemovePad(e.device);
                }
            },
            [&](const AccelerometerEvent& e) { acceleration_ = e.acceleration; },
            [&](const FocusLostEvent&) { ReleaseEverything(); },
        },
        event);
}

void DeviceState::ClearEdges() {
    keyPressed_.reset();
    keyReleased_.reset();
    keyTyped_.reset();
    padPressed_.reset();
    padReleased_.reset();
}

bool DeviceState::held(GamepadButton b) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.held[Index(b)]; });
}

float DeviceState::axis(GamepadAxis a) const {
    float best = 0;
    for (const Pad& p : pads_) {
        // Strictly greater, so on a tie the earlier pad wins, sign included.
        if (std::abs(p.axes[Index(a)]) > std::abs(best)) {
            best = p.axes[Index(a)];
        }
    }
    return best;
}

DeviceState::Pad& DeviceState::PadFor(int device) {
    for (Pad& p : pads_) {
        if (p.device == device) {
            return p;
        }
    }
    // Any button or axis event adds its pad, even with no connection event before it. Growing the
    // vector can invalidate Pad references taken earlier.
    pads_.push_back(Pad{device, {}, {}});
    return pads_.back();
}

void DeviceState::SetKey(Key k, bool down, bool repeat) {
    const std::size_t i = Index(k);
    if (down) {
        if (!keyHeld_[i]) {
            keyPressed_[i] = true;
            keyTyped_[i] = true;
        } else if (repeat) {
            keyTyped_[i] = true;
        }
        keyHeld_[i] = true;
    } else if (keyHeld_[i]) {
        keyHeld_[i] = false;
        keyReleased_[i] = true;
    }
}

void DeviceState::SetButton(Pad& pad, GamepadButton b, bool down) {
    const std::size_t i = Index(b);
    if (pad.held[i] == down) {
        return;
    }
    // Compares all pads together before and after the change: when two pads hold a button and one
    // lets go, no release is recorded.
    const bool wasHeld = held(b);
    pad.held[i] = down;
    const bool isHeld = held(b);
    if (!wasHeld && isHeld) {
        padPressed_[i] = true;
    } else if (wasHeld && !isHeld) {
        padReleased_[i] = true;
    }
}

void DeviceState::RemovePad(int device) {
    auto it =
        std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.device == device; });
    if (it == pads_.end()) {
        return;
    }
    // Whatever the pad held is let go, as if its buttons came up.
    for (std::size_t i = 0; i < kButtons; ++i) {
        // Must come before the erase, since held() looks only at pads still in the list.
        SetButton(*it, static_cast<GamepadButton>(i), false);
    }
    pads_.erase(it);
}

void DeviceState::ReleaseEverything() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        // SetKey ignores an up for a key that is not held, so only held keys get a release.
        SetKey(static_cast<Key>(i), false, false);
    }
    for (Pad& p : pads_) {
        for (std::size_t i = 0; i < kButtons; ++i) {
            SetButton(p, static_cast<GamepadButton>(i), false);
        }
        // The pads stay connected, and their axes read zero until the next axis event.
        std::fill(std::begin(p.axes), std::end(p.axes), 0.0f);
    }
}

} // namespace engine
