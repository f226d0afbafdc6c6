/*
 * Supplies the house advert texts as a fixed list, built anew on each call; numbers in the
 * sentences are plain text and do not follow the game data.
 */
#include "ads/HousePromotions.h"

namespace brindor {

std::vector<engine::ads::Promotion> HousePromotions() {
    return {
        {"50 missions across the city, the highways, the airport and the port"},
        {"Pick your passengers up on time and earn bigger rewards"},
        {"Four more coaches are waiting in the garage"},
        {"Claim your daily bonus: 30 days of rewards"},
        {"Your daily gift is ready every 12 hours"},
        {"Master the parking bays, forwards and in reverse"},
        {"Haul cargo from the port into the city"},
        {"Watch a video for free cash, fuel or a repair"},
    };
}

} // namespace brindor
