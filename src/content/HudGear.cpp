/*
 * Works out the gear letter each frame from the ignition flag and the reverse switch, then updates
 * the label and tints the badge.
 */
#include "content/HudGear.h"

#include "content/HudWidgets.h"
#include "mission/General.h"
#include "platform/input/DrivingControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace brindor::content {

// The engine test comes first, so reverse selected with the engine off still gives "N".
std::string_view HudGear::GearFor(bool engineOn, bool reverseGear) {
    return !engineOn ? "N" : reverseGear ? "R" : "D";
}

void HudGear::OnFrame() {
    const General* general = General::Instance();
    // With no General instance the engine counts as off.
    const std::string_view gear =
        GearFor(general && general->_ignitionOn, engine::DrivingControls::Current().reverseGear);
    if (letter && letter->text != gear) {
        letter->text = std::string(gear);
    }
    if (badge) {
        badge->colour = gear == "D"   ? hud::colour::kPositive
                        : gear == "R" ? hud::colour::kAmber
                                      : hud::colour::kNeutral;
    }
}

} // namespace brindor::content
