#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ShowTweens.h"

#include <string>

namespace brindor {

// One garage bus: the saved key that says it is owned, its price, and its object in the scene
// (the 3D model in the garage, the picture on the recommended-bus panel).
struct BusDetails {
    std::string BusName;   // ownership key ("BUS1" ... "BUS6"), 1 = owned
    int Price = 0;         // coins
    std::string shownName; // what the player reads ("Coach")
    engine::GameObject* object = nullptr;

    // The garage model's slide into and out of view, and its animator with the intro state
    // that shows the bus off once it is in.
    engine::PositionTween* tween = nullptr;
    engine::Animator* animator = nullptr;
    std::string introState;
};

} // namespace brindor
