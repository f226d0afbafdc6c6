#include "ads/HousePromotions.h"

namespace brindor {

// Only what the game offers today: its missions and their rewards, the garage's buses, and
// refuelling and repairing on the road.
std::vector<engine::ads::Promotion> HousePromotions() {
    return {
        {"50 missions across the city, the highways, the airport and the port"},
        {"Beat the countdown and earn a cash reward"},
        {"Four more buses are waiting in the garage"},
        {"Drive a coach, an open-top bus or the cargo bus"},
        {"Low on fuel? Refuel on the road for 1000 coins"},
        {"Bus wrecked? The workshop repairs it for 1000 coins"},
    };
}

} // namespace brindor
