#pragma once

#include <string>

namespace brindor {

// "{0:00} : {1:00}": minutes and seconds, each rounded to a whole number (halves away from
// zero) and shown with at least two digits, e.g. "02 : 30".
std::string CountdownText(float minutes, float seconds);

// Splits a number of seconds for the countdown label: whole minutes, and the remaining
// seconds capped at 59 so that 59.7 s never reads as a full minute.
struct MinutesSeconds {
    float minutes;
    float seconds;
};
MinutesSeconds SplitCountdown(float totalSeconds);

} // namespace brindor
