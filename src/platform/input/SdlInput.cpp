// The SDL side of input: translates SDL events into the facility's own events and keeps the
// game controllers and the accelerometer open.
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Owns the SDL handles behind InputSystem. Pads are keyed by instance id, the id that SDL's
// button, axis and removal events carry, so the list can be searched straight from an event.
struct InputSystem::SdlDevices {
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> pads;
    SDL_Sensor* accelerometer = nullptr;
    SDL_SensorID accelerometerId = -1;
    Uint32 started = 0; // subsystems this facility started

    ~SdlDevices() {
        // Handles are only closed while their subsystem still runs (SDL_Quit closes them all).
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
            for (auto& [id, pad] : pads) {
                SDL_GameControllerClose(pad);
            }
        }
        if (accelerometer && SDL_WasInit(SDL_INIT_SENSOR)) {
            SDL_SensorClose(accelerometer);
        }
        // Comes after the handles are closed, and gives back only what OpenSdlDevices started;
        // subsystems that were already running are left alone.
        if (started) {
            SDL_QuitSubSystem(started);
        }
    }
};

void InputSystem::SdlDevicesDeleter::operator()(SdlDevices* devices) const {
    // The struct is defined only in this source file, so the delete has to be here, where the
    // destructor that closes the handles is known.
    delete devices;
}

namespace {

// Keys matched by where they sit on the keyboard.
std::optional<Key> KeyAtPlace(SDL_Scancode code) {
    // Scancodes name a physical place: on a French layout the key that types z sits where W is on
    // a US one, and it still gives Key::W, so the WASD cluster keeps its shape.
    switch (code) {
    case SDL_SCANCODE_W:
        return Key::W;
    case SDL_SCANCODE_A:
        return Key::A;
    case SDL_SCANCODE_S:
        return Key::S;
    case SDL_SCANCODE_D:
        return Key::D;
    case SDL_SCANCODE_Q:
        return Key::Q;
    case SDL_SCANCODE_E:
        return Key::E;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

// Keys matched by what they type.
std::optional<Key> KeyBySymbol(SDL_Keycode sym) {
    // HandleSdlEvent asks here only after KeyAtPlace found nothing, so a key matched by its place
    // keeps that meaning whatever letter it types.
    switch (sym) {
    case SDLK_r:
        return Key::R;
    case SDLK_h:
        return Key::H;
    case SDLK_l:
        return Key::L;
    case SDLK_c:
        return Key::C;
    case SDLK_i:
        return Key::I;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the phone's back button
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    default:
        return std::nullopt;
    }
}

std::optional<GamepadButton> PadButton(Uint8 button) {
    // The triggers are missing because SDL reports them as axes; PadAxis handles them. A button
    // without a case makes HandleSdlEvent return false.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DpadRight;
    default:
        return std::nullopt;
    }
}

std::optional<GamepadAxis> PadAxis(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return GamepadAxis::RightTrigger;
    default:
        return std::nullopt;
    }
}

} // namespace

// Can be called again: running subsystems are skipped and an open accelerometer is kept. A
// subsystem that fails makes the result false but does not stop the rest, so pads can work without
// sensors. Pads are not opened here but in HandleSdlEvent, when SDL announces them.
bool InputSystem::OpenSdlDevices() {
    if (!sdl_) {
        sdl_.reset(new SdlDevices);
    }
    bool ok = true;
    for (Uint32 subsystem : {Uint32(SDL_INIT_GAMECONTROLLER), Uint32(SDL_INIT_SENSOR)}) {
        // Skipping a running subsystem also keeps its bit out of `started`, so the destructor does
        // not quit something started elsewhere.
        if (SDL_WasInit(subsystem) == subsystem) {
            continue;
        }
        if (SDL_InitSubSystem(subsystem) == 0) {
            sdl_->started |= subsystem;
        } else {
            Log::Warning(std::string("input: SDL could not start a subsystem: ") + SDL_GetError());
            ok = false;
        }
    }
    if (!sdl_->accelerometer && SDL_WasInit(SDL_INIT_SENSOR)) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) {
                continue;
            }
            // A sensor that fails to open is passed over and the next accelerometer is tried; the
            // first that opens is kept.
            if (SDL_Sensor* s = SDL_SensorOpen(i)) {
                sdl_->accelerometer = s;
                // `i` is only a position in the device list, while sensor events carry the
                // instance id, so that is what is stored for comparison.
                sdl_->accelerometerId = SDL_SensorGetInstanceID(s);
                Log::Info(std::string("input: accelerometer ") + SDL_SensorGetName(s));
                break;
            }
        }
    }
    return ok;
}

// The pointer must be to an SDL_Event; null is refused. True means the event was dealt with here,
// even if nothing was passed on, as with a pad that would not open. False means it was ignored.
bool InputSystem::HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) {
        return false;
    }
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::optional<Key> key = KeyAtPlace(e.key.keysym.scancode);
        if (!key) {
            key = KeyBySymbol(e.key.keysym.sym);
        }
        if (!key) {
            return false;
        }
        // Auto-repeat arrives as further key-down events, so the repeat flag goes along to tell
        // them from a fresh press.
        HandleEvent(KeyEvent{*key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; the mouse copies SDL makes of them are skipped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        HandleEvent(PointerEvent{
            kMousePointer, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
            WindowToCanvas({float(e.button.x), float(e.button.y)})});
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        // Movement is passed on with no button held too; PointerRouter ignores a Move for an id
        // that is not down.
        HandleEvent(PointerEvent{kMousePointer, PointerPhase::Move,
                                 WindowToCanvas({float(e.motion.x), float(e.motion.y)})});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return false; // a finger SDL made out of the mouse
        }
        const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                            : PointerPhase::Move;
        // SDL gives finger positions as fractions of the window, not pixels: x = 0.5 is the
        // middle. That is why this conversion differs from the mouse's.
        HandleEvent(PointerEvent{PointerId(e.tfinger.fingerId), phase,
                                 WindowFractionToCanvas({e.tfinger.x, e.tfinger.y})});
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // `which` is a device index here; the pad is known by its instance id from now on.
        const int index = e.cdevice.which;
        if (!SDL_IsGameController(index)) {
            Log::Debug("input: device " + std::to_string(index) + " is not a game controller");
            return true;
        }
        SDL_GameController* pad = SDL_GameControllerOpen(index);
        if (!pad) {
            Log::Warning(std::string("input: could not open a game controller: ") + SDL_GetError());
            return true;
        }
        if (!sdl_) {
            sdl_.reset(new SdlDevices);
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        auto& pads = sdl_->pads;
        // Without this check a pad announced twice would have two entries, and its removal would
        // erase only one, leaving a closed handle in the list.
        if (std::any_of(pads.begin(), pads.end(), [&](const auto& p) { return p.first == id; })) {
            SDL_GameControllerClose(pad); // already open: SDL counted a second opening
            return true;
        }
        pads.emplace_back(id, pad);
        const char* name = SDL_GameControllerName(pad);
        Log::Info(std::string("input: game controller connected: ") + (name ? name : "?"));
        // Sent only once the pad is open and listed, so a duplicate or a failed opening reports no
        // connection.
        HandleEvent(GamepadConnectionEvent{int(id), true});
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        // Unlike in the added event, `which` is already the instance id here, so it can be looked
        // up directly.
        const SDL_JoystickID id = e.cdevice.which;
        if (sdl_) {
            auto& pads = sdl_->pads;
            auto it = std::find_if(pads.begin(), pads.end(),
                                   [&](const auto& p) { return p.first == id; });
            if (it != pads.end()) {
                // The handle is closed before its entry goes, as the entry is where the handle is
                // kept.
                SDL_GameControllerClose(it->second);
                pads.erase(it);
                Log::Info("input: game controller disconnected");
            }
        }
        // Sent whether or not the id was in the list, so the receiver has to cope with a pad it
        // does not know.
        HandleEvent(GamepadConnectionEvent{int(id), false});
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = PadButton(e.cbutton.button)) {
            HandleEvent(
                GamepadButtonEvent{int(e.cbutton.which), *b, e.type == SDL_CONTROLLERBUTTONDOWN});
            return true;
        }
        return false;
    case SDL_CONTROLLERAXISMOTION:
        if (auto a = PadAxis(e.caxis.axis)) {
            // SDL's range is lopsided, -32768 to 32767. Dividing by 32767 makes full right exactly
            // 1, while full left comes to about -1.00003 and is raised to -1. Triggers start at 0,
            // so they give 0 to 1.
            const float v = std::max(float(e.caxis.value) / 32767.0f, -1.0f);
            HandleEvent(GamepadAxisEvent{int(e.caxis.which), *a, v});
            return true;
        }
        return false;
    case SDL_SENSORUPDATE:
        // Updates from sensors other than the one opened here are left alone, including those that
        // arrive before OpenSdlDevices has found an accelerometer.
        if (!sdl_ || !sdl_->accelerometer || e.sensor.which != sdl_->accelerometerId) {
            return false;
        }
        // The three values go on unscaled; TiltSteering divides by the reading's length, so their
        // unit does not matter there.
        HandleEvent(AccelerometerEvent{{e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]}});
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            HandleEvent(FocusLostEvent{});
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace engine
