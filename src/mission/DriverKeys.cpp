/*
 * Turns one-frame key presses into presses of the HUD buttons, found by handler name among those
 * on screen. OnFrame maps each action to its handlers, and Press and Release do the work, so game
 * state changes only through the buttons.
 */
#include "mission/DriverKeys.h"

#include "platform/input/HoldButton.h"
#include "platform/input/InputActions.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

#include <initializer_list>
#include <string_view>

namespace brindor {

namespace {

// Presses the first on-screen button that carries one of the handlers: a hold button is
// held, any other clicked.
void Press(const engine::Scene& scene, std::initializer_list<std::string_view> handlers) {
    for (std::string_view name : handlers) {
        if (engine::Button* b = engine::FindShownHandler(scene, name)) {
            if (auto* hold = dynamic_cast<engine::HoldButton*>(b)) {
                hold->Press();
            } else {
                b->Click();
            }
            // Stops at the first match: pressing one button may bring up its counterpart, which
            // the loop would then press too, undoing the action.
            return;
        }
    }
}

// Only a button still held is released, so letting go of a key whose press found no button does
// nothing.
void Release(const engine::Scene& scene, std::string_view handler) {
    if (engine::HoldButton* hold = engine::FindReleaseHandler(scene, handler);
        hold && hold->held()) {
        hold->Release();
    }
}

} // namespace

void DriverKeys::OnFrame() {
    using engine::Action;
    const engine::InputActions& a = engine::InputActions::Current();
    const engine::Scene& scene = gameObject().scene();
    if (a.wasPressed(Action::Ignition)) {
        Press(scene, {"IgnitionOnButton", "IgnitionOfButton"});
    }
    if (a.wasPressed(Action::Horn)) {
        Press(scene, {"HornOn"});
    }
    if (a.wasReleased(Action::Horn)) {
        Release(scene, "HornOf");
    }
    if (a.wasPressed(Action::LeftIndicator)) {
        Press(scene, {"LeftIndicatorOnOfButton"});
    }
    if (a.wasPressed(Action::RightIndicator)) {
        Press(scene, {"RightIndicatorOnOfButton"});
    }
    if (a.wasPressed(Action::Headlights)) {
        Press(scene, {"HeadlightOnButton", "HeadlightOfButton"});
    }
    if (a.wasPressed(Action::Camera)) {
        Press(scene, {"CameraSwitchButton"});
    }
    if (a.wasPressed(Action::Pause)) {
        // Only the button on screen answers, so the same key pauses and resumes.
        Press(scene, {"PauseButton", "ResumeButton"});
    }
}

} // namespace brindor
