#pragma once

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace brindor::content {

// On a section of the refuel and repair panel: the player's coins, and, when they do not
// cover the price, why the paid choice is missing and what the player can do instead (with an
// empty tank, closing ends the mission).
class HudRefuelRepairInfo : public engine::Component {
public:
    enum class Offer { Refuel, Repair };
    Offer offer = Offer::Refuel;
    int price = 0;
    engine::Label* cash = nullptr;
    engine::Label* reason = nullptr;

    void OnFrame() override;
};

} // namespace brindor::content
