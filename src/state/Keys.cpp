#include "state/Keys.h"

#include <cstdio>

namespace brindor::keys {

std::string MissionCompleteKey(int mission) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "LEVEL%02d", mission);
    return buf;
}

std::string MissionWonKey(int mission) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "WON%02d", mission);
    return buf;
}

bool IsDurable(std::string_view key) {
    for (std::string_view k :
         {CASH, BUSUNLOCKED, BonusDay, BonusComplete, DailyBonus, InappRemoveAds}) {
        if (key == k) {
            return true;
        }
    }
    for (const char* bus : kBusOwnership) {
        if (key == bus) {
            return true;
        }
    }
    if (key.size() == 5 && key.substr(0, 3) == "WON" && key[3] >= '0' && key[3] <= '9' &&
        key[4] >= '0' && key[4] <= '9') {
        return true;
    }
    // LEVEL01 ... LEVEL50 (not LEVEL, the highlighted mission, nor Level, the one to play).
    return key.size() == 7 && key.substr(0, 5) == "LEVEL" && key[5] >= '0' && key[5] <= '9' &&
           key[6] >= '0' && key[6] <= '9';
}

} // namespace brindor::keys
