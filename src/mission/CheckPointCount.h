#pragma once

namespace brindor {

// Checkpoints passed in the current checkpoint mission; survives a scene reload, so the
// mission manager zeroes it at the start and restart of each checkpoint mission. The rings
// (`CheckPointScript`) count it up and carry it under their own name.
struct CheckPointCount {
    static inline int checkPointCounter = 0;
};

} // namespace brindor
