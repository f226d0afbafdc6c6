/*
 * Queues input events as they arrive and turns them, once per frame, into UI presses, menu focus
 * moves and the shared driving controls and actions. BeginFrame drains the queue through the
 * device state and the pointer router, decides whether driving controls are on screen, then
 * composes the results into frame_ and publishes them. ReplayFrame takes its place for a recorded
 * frame, pressing by handler name and publishing the stored values. Both start by clearing the
 * last frame's edges, so exactly one of them should run per frame, before Frame.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/HoldButton.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

InputSystem* g_current = nullptr;

// Far more than a frame can bring; a loop that never calls BeginFrame stops growing here.
constexpr std::size_t kMaxQueuedEvents = 4096;

struct ActionBinding {
    Action action;
    Key key;
    // When false, ReadActions never looks at `button`, so the pad's A in the Headlights row does
    // not switch the lights.
    bool hasButton;
    GamepadButton button;
};

constexpr ActionBinding kActionBindings[] = {
    {Action::Horn, Key::H, true, GamepadButton::Y},
    {Action::LeftIndicator, Key::Q, true, GamepadButton::LeftShoulder},
    {Action::RightIndicator, Key::E, true, GamepadButton::RightShoulder},
    {Action::Headlights, Key::L, false, GamepadButton::A},
    {Action::Camera, Key::C, true, GamepadButton::X},
    {Action::Ignition, Key::I, true, GamepadButton::Start},
    {Action::Pause, Key::Escape, true, GamepadButton::Back},
};

} // namespace

// The newest instance takes over Current() and remembers the one it displaced. Resetting the
// shared sets keeps earlier values out of the first frame.
InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime), previous_(g_current) {
    g_current = this;
    runtime_.AddService(*this);
    DrivingControls::Current() = {};
    InputActions::Current() = {};
}

InputSystem::~InputSystem() {
    runtime_.RemoveService(*this);
    router_.DropTargets();
    focus_.Clear();
    sdl_.reset();
    if (writesDrivingControls) {
        DrivingControls::Current() = {};
    }
    InputActions::Current() = {};
    // Destroying an instance that is no longer the newest leaves the newer one current.
    if (g_current == this) {
        g_current = previous_;
    }
}

InputSystem* InputSystem::Current() {
    return g_current;
}

void InputSystem::HandleEvent(const InputEvent& event) {
    // Once the queue is full, new events are dropped and the oldest are kept.
    if (queue_.size() < kMaxQueuedEvents) {
        queue_.push_back(event);
    }
}

void InputSystem::SetCanvasTransform(float scale, float offsetX, float offsetY) {
    // WindowToCanvas divides by this, so zero or a negative scale falls back to 1.
    scale_ = scale > 0 ? scale : 1;
    offset_ = {offsetX, offsetY};
}

glm::vec2 InputSystem::WindowToCanvas(glm::vec2 windowPoint) const {
    return (windowPoint - offset_) / scale_;
}

glm::vec2 InputSystem::WindowFractionToCanvas(glm::vec2 fraction) const {
    // Rebuilds the window size from the canvas plus equal margins on both sides. With a 1280x720
    // canvas, scale 1 and offset (0, 40), the window is 1280x800, and the fraction (0.5, 0.5)
    // becomes (640, 400), then (640, 360) on the canvas.
    const glm::vec2 windowSize = kCanvasSize * scale_ + 2.0f * offset_;
    return WindowToCanvas(fraction * windowSize);
}

Scene* InputSystem::activeScene() const {
    return runtime_.scenes().hasActive() ? &runtime_.scenes().active() : nullptr;
}

// The Live() lists span every runtime, so this filters them down to this runtime's active scene.
// It is false when there is none.
template <class T> bool InputSystem::Mine(const T& component) const {
    const Scene* scene = activeScene();
    return scene && &component.gameObject().scene() == scene;
}

void InputSystem::BeginFrame(double realSeconds) {
    framesWithoutBegin_ = 0;
    const float dt =
        static_cast<float>(std::clamp(realSeconds, 0.0, double(FrameClock::kMaximumDelta)));
    frame_ = {};
    devices_.ClearEdges();
    router_.Invalidate();

    std::vector<InputEvent> events;
    // Handlers run inside the loop below. Swapping the queue out first means an event they post
    // waits for the next frame instead of growing the vector being walked.
    events.swap(queue_);
    for (const InputEvent& e : events) {
        devices_.Apply(e);
        if (const auto* p = std::get_if<PointerEvent>(&e)) {
            if (p->phase == PointerPhase::Down) {
                focus_.Clear(); // pointing hides the keyboard focus
            }
            // A handler may have switched scenes: look the scene up for every event.
            router_.Handle(*p, activeScene(), frame_.presses);
        } else if (std::holds_alternative<FocusLostEvent>(e)) {
            router_.CancelAll(frame_.presses);
        }
    }
    router_.Validate(frame_.presses);

    // Worked out after the pointer events, because their handlers may have switched scenes or
    // changed which controls can be used.
    rigOnScreen_ = RigOnScreen();
    if (Scene* scene = activeScene()) {
        if (rigOnScreen_) {
            focus_.Clear();
        } else {
            NavigateMenus(*scene);
        }
    }

    const OnScreenDriving onScreen = ReadOnScreen(dt);
    frame_.driving = driving_.Update(devices_, onScreen, mode_, dt);
    frame_.actions = ReadActions();
    if (writesDrivingControls) {
        DrivingControls::Current() = frame_.driving;
    }
    InputActions::Current() = frame_.actions;
}

void InputSystem::ReplayFrame(const InputFrame& recorded) {
    framesWithoutBegin_ = 0;
    queue_.clear();
    devices_.ClearEdges();
    router_.Invalidate();
    for (const UiPress& press : recorded.presses) {
        // A handler may have switched scenes: look the scene up for every press.
        Scene* scene = activeScene();
        // A release that finds nothing held passes silently; only a press that fails counts as
        // missed.
        if (press.release) {
            if (scene) {
                ReleaseHandler(*scene, press.handler);
            }
        } else if (!scene || !PressHandler(*scene, press.handler)) {
            ++missedPresses_;
            Log::Warning("replay: frame " + std::to_string(runtime_.clock().frameCount()) +
                         ": no button on screen has the handler \"" + press.handler +
                         "\"; the press did nothing");
        }
    }
    frame_ = recorded;
    // Keeps the live gear in step with the recording, so a later BeginFrame carries on in the same
    // gear.
    driving_.setReverseGear(recorded.driving.reverseGear);
    if (writesDrivingControls) {
        DrivingControls::Current() = recorded.driving;
    }
    InputActions::Current() = recorded.actions;
}

bool InputSystem::RigOnScreen() const {
    for (const HoldButton* b : HoldButton::Live()) {
        // Hold buttons without a driving role, such as a horn, do not count, nor do ones that
        // cannot be clicked now. Otherwise they would put menu focus to sleep.
        if (b->role != DriveRole::None && b->clickable() && Mine(*b)) {
            return true;
        }
    }
    for (const SteeringWheel* w : SteeringWheel::Live()) {
        if (Mine(*w)) {
            return true;
        }
    }
    for (const TiltSteering* t : TiltSteering::Live()) {
        if (Mine(*t)) {
            return true;
        }
    }
    return false;
}

void InputSystem::NavigateMenus(Scene& scene) {
    focus_.Validate(scene);
    const DeviceState& d = devices_;
    // The left stick steps once each time it is pushed past the half-way mark.
    auto stickStep = [&](int axisIndex, float value) {
        // The gap between 0.3 and 0.6 stops a wavering stick from stepping repeatedly: 0.7 steps
        // once, 0.5 and then 0.7 again do nothing, and only a reading below 0.3 arms it for
        // another step.
        float& latch = stickLatch_[axisIndex];
        if (std::abs(value) < 0.3f) {
            latch = 0;
            return 0.0f;
        }
        if (std::abs(value) > 0.6f && latch == 0) {
            latch = std::copysign(1.0f, value);
            return latch;
        }
        return 0.0f;
    };
    const float sx = stickStep(0, d.axis(GamepadAxis::LeftX));
    const float sy = stickStep(1, d.axis(GamepadAxis::LeftY));
    const struct {
        FocusMove move;
        bool wanted;
    } moves[] = {
        {FocusMove::Up, d.typed(Key::Up) || d.pressed(GamepadButton::DpadUp) || sy < 0},
        {FocusMove::Down, d.typed(Key::Down) || d.pressed(GamepadButton::DpadDown) || sy > 0},
        {FocusMove::Left, d.typed(Key::Left) || d.pressed(GamepadButton::DpadLeft) || sx < 0},
        {FocusMove::Right, d.typed(Key::Right) || d.pressed(GamepadButton::DpadRight) || sx > 0},
    };
    // Directions wanted in the same frame each make their own move, in table order.
    for (const auto& m : moves) {
        if (m.wanted) {
            focus_.Move(scene, m.move);
        }
    }
    if (d.pressed(Key::Enter) || d.pressed(GamepadButton::A)) {
        Button* target = focus_.focused();
        // The names are copied before Submit, because a handler it runs may change scenes and take
        // the button away.
        const auto names = target ? target->listenerNames() : std::vector<std::string>{};
        if (focus_.Submit(scene) && !names.empty()) {
            frame_.presses.push_back(UiPress{names.front(), false});
        }
    }
}

OnScreenDriving InputSystem::ReadOnScreen(float realSeconds) {
    OnScreenDriving on;
    on.steerLeft = router_.holding(DriveRole::SteerLeft);
    on.steerRight = router_.holding(DriveRole::SteerRight);
    on.throttle = router_.holding(DriveRole::Throttle);
    on.brake = router_.holding(DriveRole::Brake);
    on.handbrake = router_.holding(DriveRole::Handbrake);

    const std::vector<SteeringWheel*> wheels = SteeringWheel::Live();
    for (SteeringWheel* w : wheels) {
        if (!Mine(*w)) {
            continue;
        }
        // Advances the wheel by the frame's time, so ReadOnScreen must run only once per frame.
        w->Tick(realSeconds);
        // With more than one wheel on screen, the one being turned wins.
        if (!on.wheel || *on.wheel == 0) {
            // The first non-zero reading is kept: wheels at 0, 0.4 and 0.2 give 0.4.
            on.wheel = w->steer();
        }
    }
    if (mode_ == ControlMode::Tilt) {
        for (TiltSteering* t : TiltSteering::Live()) {
            if (Mine(*t)) {
                on.tilt = t->Evaluate(devices_, realSeconds);
                break;
            }
        }
    }
    return on;
}

InputActions InputSystem::ReadActions() const {
    InputActions a;
    for (const ActionBinding& b : kActionBindings) {
        const bool held = devices_.held(b.key) || (b.hasButton && devices_.held(b.button));
        const bool pressed = devices_.pressed(b.key) || (b.hasButton && devices_.pressed(b.button));
        const bool released =
            devices_.released(b.key) || (b.hasButton && devices_.released(b.button));
        const std::uint32_t bit = InputActions::Bit(b.action);
        a.held |= held ? bit : 0;
        a.pressed |= pressed ? bit : 0;
        // An action bound to two inputs is released only when neither holds it. Letting go of H
        // while the pad's Y is still down leaves the horn held, with no release reported.
        a.released |= (released && !held) ? bit : 0;
    }
    return a;
}

// Only frames that find events waiting are counted. The warning comes at the third, and both
// BeginFrame and ReplayFrame reset the count.
void InputSystem::Frame() {
    // Events that never reach a frame mean the loop does not call BeginFrame: say so once.
    if (!queue_.empty() && ++framesWithoutBegin_ == 3) {
        Log::Warning("input: events are waiting but BeginFrame is not called before frames");
    }
}

// Pointer targets and focus are dropped whichever scene is closing, so neither is left pointing at
// buttons that are about to go.
void InputSystem::SceneClosing(Scene& /*scene*/) {
    router_.DropTargets();
    focus_.Clear();
}

} // namespace engine
