#pragma once

#include "platform/input/DeviceState.h"
#include "platform/input/DrivingControls.h"
#include "platform/input/DrivingInput.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputFrame.h"
#include "platform/input/MenuFocus.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/Runtime.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Button;

// The input facility: gathers keyboard, gamepad, mouse, touch and tilt, routes pointers to
// the UI and keys to menu focus, and writes the frame's DrivingControls::Current() and
// InputActions::Current().
//
// Events arrive at any time (HandleEvent, or HandleSdlEvent from the window's event pump) and
// wait in order until BeginFrame, which the game loop calls once a frame after pumping the
// window's events and before Runtime::Frame. So every event of a frame is seen by that
// frame's physics steps, and UI handlers run before the frame's callbacks. A frame's
// one-frame presses stay readable until the next BeginFrame.
//
// Construct it after the runtime and destroy it before: it adds itself to the runtime's
// services (it forgets the UI it points at when a scene closes) and takes itself out again.
class InputSystem : public FrameService {
public:
    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The one constructed last and not yet destroyed, or null.
    static InputSystem* Current();

    // --- Events ---
    void HandleEvent(const InputEvent& event);
    // Translates one SDL_Event (passed as `const SDL_Event*`) and queues what it means.
    // Gamepads plugged in or out are opened and closed here. Returns whether the event was
    // input this facility uses.
    bool HandleSdlEvent(const void* sdlEvent);
    // Starts SDL's game controller and sensor subsystems and opens the accelerometer, if the
    // device has one; pads already plugged in arrive as device-added events at the next pump.
    // Returns false when SDL could not start them (input still works without).
    bool OpenSdlDevices();
    // How the window's coordinates (as SDL mouse events give them) map onto the canvas:
    // canvas = (window - offset) / scale. The canvas is assumed centred in the window, which
    // is how fractions of the window (touches) are placed.
    void SetCanvasTransform(float scale, float offsetX, float offsetY);
    glm::vec2 WindowToCanvas(glm::vec2 windowPoint) const;
    glm::vec2 WindowFractionToCanvas(glm::vec2 fraction) const;

    // --- The frame ---
    // Applies the events that arrived since the last call: routes pointers to buttons, hold
    // buttons and wheels, moves the menu focus, springs wheels back and composes the driving
    // controls and actions. `realSeconds` is the frame's real time (as given to the runtime).
    void BeginFrame(double realSeconds);
    // Instead of BeginFrame: plays back a recorded frame. Live events are dropped, the
    // recorded presses are pressed by handler name and the recorded controls written.
    void ReplayFrame(const InputFrame& frame);
    // Recorded presses that found no button on screen to press (each is also logged).
    int missedPresses() const { return missedPresses_; }
    // What this frame's input did, as plain values (for recording).
    const InputFrame& frame() const { return frame_; }

    // --- Settings and state the game uses ---
    ControlMode controlMode() const { return mode_; }
    void setControlMode(ControlMode mode) { mode_ = mode; }
    // While false the facility leaves DrivingControls::Current() alone (an autopilot drives).
    bool writesDrivingControls = true;
    bool reverseGear() const { return driving_.reverseGear(); }
    void setReverseGear(bool on) { driving_.setReverseGear(on); }
    DrivingInput& driving() { return driving_; }

    const DeviceState& devices() const { return devices_; }
    const PointerRouter& pointers() const { return router_; }
    // The button that has the keyboard/gamepad focus, for the renderer to outline; null when
    // none has it. Menu focus sleeps (and nothing has it) while driving controls are on
    // screen, so the arrow keys and the pad steer instead.
    Button* focusedButton() const { return focus_.focused(); }
    MenuFocus& focus() { return focus_; }
    bool drivingControlsOnScreen() const { return rigOnScreen_; }

    void Frame() override;
    void SceneClosing(Scene& scene) override;

private:
    struct SdlDevices;
    struct SdlDevicesDeleter {
        void operator()(SdlDevices* devices) const;
    };

    Scene* activeScene() const;
    bool RigOnScreen() const;
    void NavigateMenus(Scene& scene);
    OnScreenDriving ReadOnScreen(float realSeconds);
    InputActions ReadActions() const;
    template <class T> bool Mine(const T& component) const;

    Runtime& runtime_;
    InputSystem* previous_ = nullptr;
    std::vector<InputEvent> queue_;
    DeviceState devices_;
    PointerRouter router_;
    MenuFocus focus_;
    DrivingInput driving_;
    ControlMode mode_ = ControlMode::Buttons;
    InputFrame frame_;
    bool rigOnScreen_ = false;
    float scale_ = 1;
    glm::vec2 offset_{0};
    float stickLatch_[2] = {0, 0}; // the left stick's last menu step, per axis
    int framesWithoutBegin_ = 0;
    int missedPresses_ = 0;
    std::unique_ptr<SdlDevices, SdlDevicesDeleter> sdl_;
};

} // namespace engine
