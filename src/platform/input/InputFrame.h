#pragma once

#include "platform/input/DrivingControls.h"
#include "platform/input/InputActions.h"

#include <string>
#include <vector>

namespace engine {

// A UI handler that ran because of input this frame, by name: a button's click handler (the
// first name of the button pressed), or a hold button's release handler.
struct UiPress {
    std::string handler;
    bool release = false;
    bool operator==(const UiPress&) const = default;
};

// Everything the player's input did in one frame, as plain values: what the vehicle was
// told, the driver's actions, and the UI handlers pressed. Recording these frame by frame
// and handing them back to InputSystem::ReplayFrame plays a session again.
struct InputFrame {
    DrivingControls driving;
    InputActions actions;
    std::vector<UiPress> presses;
};

} // namespace engine
