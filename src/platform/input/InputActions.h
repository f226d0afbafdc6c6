#pragma once

#include <cstdint>

namespace engine {

// The driver's buttons that are not steering or pedals: the HUD and the game act on them.
enum class Action : std::uint8_t {
    Horn,
    LeftIndicator,
    RightIndicator,
    Headlights,
    Camera,
    Ignition,
    Pause,
    Count
};

// This frame's state of every action as plain bits, so a frame of input is a value that can
// be stored and played back. `pressed` and `released` hold for exactly one frame; a press and
// a release in the same frame show as both.
struct InputActions {
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;

    static constexpr std::uint32_t Bit(Action a) { return 1u << static_cast<unsigned>(a); }
    bool isHeld(Action a) const { return (held & Bit(a)) != 0; }
    bool wasPressed(Action a) const { return (pressed & Bit(a)) != 0; }
    bool wasReleased(Action a) const { return (released & Bit(a)) != 0; }

    bool operator==(const InputActions&) const = default;

    // The set the running game reads, written by the input facility at the start of a frame.
    static InputActions& Current() {
        static InputActions actions;
        return actions;
    }
};

} // namespace engine
