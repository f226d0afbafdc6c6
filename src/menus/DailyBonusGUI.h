#pragma once

namespace brindor {

// The daily bonus's bus rewards. The garage turns a set flag into an owned bus while it is open;
// the daily bonus clears both when it starts.
class DailyBonusGUI {
public:
    static inline bool Bus10 = false; // day 10: the city bus (garage index 4)
    static inline bool Bus25 = false; // day 25: the cargo bus (garage index 5)
};

} // namespace brindor
