#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <variant>

namespace engine {

// Input in a form that does not depend on the windowing library: the SDL translator and
// tests both produce these, and a recorded session could too.

// The keys the game listens to. Movement keys are matched by their place on the keyboard
// (W A S D, Q E and space sit in the same spot on every layout); letters picked for their
// meaning (R reverse, H horn, L lights, C camera, I ignition) by the letter they type.
enum class Key : std::uint8_t {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Space,
    R,
    H,
    Q,
    E,
    L,
    C,
    I,
    Escape,
    Enter,
    Count
};

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// Sticks read -1..1 (x to the right, y downwards), triggers 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, LeftTrigger, RightTrigger, Count };

using PointerId = std::int64_t;
// The mouse is one pointer; every finger on a touch screen is another.
inline constexpr PointerId kMousePointer = std::numeric_limits<PointerId>::min();

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false; // the system's auto-repeat while the key is held
};

// A pointer on the canvas (virtual 1280x720 pixels, y down). The mouse reports Move while no
// button is held as well (its position stands in for tilt on the desktop); Down and Up are
// its left button.
struct PointerEvent {
    PointerId id;
    PointerPhase phase;
    glm::vec2 position;
};

struct GamepadButtonEvent {
    int device;
    GamepadButton button;
    bool down;
};

struct GamepadAxisEvent {
    int device;
    GamepadAxis axis;
    float value;
};

struct GamepadConnectionEvent {
    int device;
    bool connected;
};

// One reading of the device's accelerometer in m/s², along the device's own axes (x to the
// right and y up of the screen in its natural orientation, z out of the screen). Lying flat
// it reads about (0, 0, 9.8).
struct AccelerometerEvent {
    glm::vec3 acceleration;
};

// The window lost the keyboard and pointers: everything held is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, GamepadButtonEvent, GamepadAxisEvent,
                                GamepadConnectionEvent, AccelerometerEvent, FocusLostEvent>;

} // namespace engine
