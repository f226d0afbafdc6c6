#pragma once

#include "platform/input/InputEvents.h"

#include <bitset>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// What the keyboard, the gamepads, the mouse position and the accelerometer report, as held
// states plus the edges of the current frame. Several gamepads act as one: a button is held
// while any pad holds it, an axis reads the pad that pushes it furthest.
class DeviceState {
public:
    // Applies one event (pointer events only move the mouse position here).
    void Apply(const InputEvent& event);
    // Forgets the edges; called as a new frame's events start to arrive.
    void ClearEdges();

    bool held(Key k) const { return keyHeld_[Index(k)]; }
    bool pressed(Key k) const { return keyPressed_[Index(k)]; }
    bool released(Key k) const { return keyReleased_[Index(k)]; }
    // Pressed, or repeated by the system while held (menu focus steps on both).
    bool typed(Key k) const { return keyTyped_[Index(k)]; }

    bool held(GamepadButton b) const;
    bool pressed(GamepadButton b) const { return padPressed_[Index(b)]; }
    bool released(GamepadButton b) const { return padReleased_[Index(b)]; }
    float axis(GamepadAxis a) const;
    int gamepadCount() const { return static_cast<int>(pads_.size()); }

    // Where the mouse was last seen on the canvas, once it has moved at all.
    std::optional<glm::vec2> mousePosition() const { return mouse_; }
    // The last accelerometer reading, once one has arrived.
    std::optional<glm::vec3> acceleration() const { return acceleration_; }

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);
    static constexpr std::size_t kAxes = static_cast<std::size_t>(GamepadAxis::Count);
    template <class E> static std::size_t Index(E e) { return static_cast<std::size_t>(e); }

    struct Pad {
        int device = 0;
        std::bitset<kButtons> held;
        float axes[kAxes] = {};
    };
    Pad& PadFor(int device);
    void SetKey(Key k, bool down, bool repeat);
    void SetButton(Pad& pad, GamepadButton b, bool down);
    void RemovePad(int device);
    void ReleaseEverything();

    std::bitset<kKeys> keyHeld_, keyPressed_, keyReleased_, keyTyped_;
    std::vector<Pad> pads_;
    std::bitset<kButtons> padPressed_, padReleased_;
    std::optional<glm::vec2> mouse_;
    std::optional<glm::vec3> acceleration_;
};

// Maps |value| from deadZone..fullAt onto 0..1, keeping the sign: a stick or trigger that
// rests a little off zero reads zero, and one pushed to `fullAt` reads full.
float ApplyDeadZone(float value, float deadZone, float fullAt = 1);

// Rest positions of worn sticks and triggers that still read as untouched.
inline constexpr float kStickDeadZone = 0.15f;
inline constexpr float kTriggerDeadZone = 0.05f;

} // namespace engine
