#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace engine {
class GameObject;
}

namespace brindor {

// The holder of one group of five passengers: the figures that alight together, in the
// order they step out. It runs the group's alighting once, however many of its figures ask.
class Passengers : public engine::Component {
public:
    static constexpr int kGroupSize = 5;
    std::array<engine::GameObject*, kGroupSize> passengers{};

    // Set once the group's alighting has begun.
    bool alighting = false;
};

} // namespace brindor
