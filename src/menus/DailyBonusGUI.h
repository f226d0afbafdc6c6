#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// The daily bonus's state that the main menu and the garage read. The garage turns a set bus
// reward into an owned bus while it is open; the daily bonus clears both when it starts. The
// daily-bonus panel itself (its thirty days and their rewards) is not in the game yet: until
// it is, nothing claims the bonus and nothing sets the two bus rewards.
class DailyBonusGUI : public engine::Component {
public:
    static inline bool Bus10 = false; // day 10: the city bus (garage index 4)
    static inline bool Bus25 = false; // day 25: the cargo bus (garage index 5)

    bool rewardTime = false; // the bonus is ready to claim
};

} // namespace brindor
