/*
 * Turns a count of seconds into label text in two steps: SplitCountdown gives whole minutes and
 * capped seconds, which CountdownText then rounds and pads.
 */
#include "mission/CountdownText.h"

#include <cmath>
#include <cstdio>

namespace brindor {

std::string CountdownText(float minutes, float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld : %02ld", std::lround(minutes), std::lround(seconds));
    return buf;
}

MinutesSeconds SplitCountdown(float totalSeconds) {
    const float minutes = std::floor(totalSeconds / 60.0f);
    // The cap matters because CountdownText rounds: 119.7 s gives 1 and 59, where an uncapped 59.7
    // would print as "01 : 60".
    const float seconds = std::fmin(std::fmod(totalSeconds, 60.0f), 59.0f);
    return {minutes, seconds};
}

} // namespace brindor
