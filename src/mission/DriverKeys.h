#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// Lets the keyboard and gamepad work the mission HUD: each frame, the driver's one-frame
// presses (horn, indicators, headlights, camera, ignition, pause) press the HUD button that
// carries the matching handler, as a finger on it would. A key does nothing while that
// button is not on screen (hidden, faded out or switched off), so the keys follow the same
// rules as the buttons: no pausing during the briefing, no ignition behind a panel.
class DriverKeys : public engine::Component {
public:
    void OnFrame() override;
};

} // namespace brindor
