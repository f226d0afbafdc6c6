/*
 * Lets a test play the part of the player: events are handed straight to the input system, frames
 * are stepped at a fixed 1/30 s, and the outcome is read from the current driving controls and
 * actions. The scene is built and opened in the constructor, so its objects exist before the first
 * frame. A test then sends events, calls Frames and reads the results, in that order. The free
 * functions serve scene builders, and the button helpers lay out their object through Place before
 * adding the component.
 */
#pragma once

#include "platform/input/HoldButton.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"

#include <functional>
#include <initializer_list>

namespace test {

// A runtime with the input facility and one scene built in code. Every frame goes as the
// game loop runs it: the input's BeginFrame, then the runtime's frame, 1/30 s each.
struct InputScene {
    static constexpr double kFrame = 1.0 / 30;

    engine::Runtime rt;
    // Built from rt, so it must stay declared after it: members are initialised in declaration
    // order.
    engine::InputSystem input{rt};

    explicit InputScene(std::function<void(engine::Scene&)> build = {}) {
        // An empty build is replaced by a builder that does nothing, which gives tests of keys and
        // pads alone a bare scene.
        rt.scenes().Register(
            0, "input", build ? std::move(build) : [](engine::Scene&) {});
        rt.scenes().OpenNow(0);
    }
    engine::Scene& scene() { return rt.scene(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame(kFrame);
            rt.Frame(kFrame);
        }
    }

    // Goes to the input system at once; several events sent before one Frames call all count in
    // the same frame.
    void Send(const engine::InputEvent& e) { input.HandleEvent(e); }
    void KeyDown(engine::Key k) { Send(engine::KeyEvent{k, true}); }
    void KeyUp(engine::Key k) { Send(engine::KeyEvent{k, false}); }
    void Touch(engine::PointerId id, engine::PointerPhase phase, glm::vec2 at) {
        Send(engine::PointerEvent{id, phase, at});
    }
    void Pad(engine::GamepadButton b, bool down, int device = 1) {
        Send(engine::GamepadButtonEvent{device, b, down});
    }
    void Axis(engine::GamepadAxis a, float v, int device = 1) {
        Send(engine::GamepadAxisEvent{device, a, v});
    }

    const engine::DrivingControls& controls() const { return engine::DrivingControls::Current(); }
    const engine::InputActions& actions() const { return engine::InputActions::Current(); }
};

// A UI object placed by its top-left corner and size on the canvas.
inline engine::GameObject& Place(engine::Scene& s, const char* name, glm::vec2 topLeft,
                                 glm::vec2 size, engine::GameObject* parent = nullptr) {
    auto& o = s.CreateObject(name, parent);
    o.AddComponent<engine::RectLayout>(glm::vec2(0), glm::vec2(0), topLeft, size);
    return o;
}

inline engine::Button& AddButton(engine::Scene& s, const char* name, glm::vec2 topLeft,
                                 glm::vec2 size, engine::GameObject* parent = nullptr) {
    return Place(s, name, topLeft, size, parent).AddComponent<engine::Button>();
}

inline engine::HoldButton& AddHold(engine::Scene& s, const char* name, engine::DriveRole role,
                                   glm::vec2 topLeft, glm::vec2 size,
                                   engine::GameObject* parent = nullptr) {
    return Place(s, name, topLeft, size, parent).AddComponent<engine::HoldButton>(role);
}

} // namespace test
