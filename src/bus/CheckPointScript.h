#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A checkpoint ring of a checkpoint mission.
class CheckPointScript : public engine::Component {
public:
    // Checkpoints passed in the current checkpoint mission; survives a scene reload, so the
    // mission manager zeroes it at the start and restart of each checkpoint mission.
    static inline int checkPointCounter = 0;
};

} // namespace brindor
