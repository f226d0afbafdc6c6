#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// Wear on a traffic car: every new knock takes `damageConstant` health for each m/s the two
// bodies met at, and a car whose health drops below 0 is taken off the road.
class CarDamageScript : public engine::Component {
public:
    float damageConstant = 1.0f;
    float carHealth = 100.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnFrame() override;
};

} // namespace brindor
