#pragma once

#include "platform/scene/Component.h"

namespace brindor::content {

// The bus stand of the test layout: a trigger volume that reports the mission won once the
// player's bus stands in it (a speed reading below 0.5).
class TestStandScript : public engine::Component {
public:
    static constexpr float kStandingStill = 0.5f;

    void OnTriggerStay(engine::Collider& other) override;

private:
    bool reported_ = false;
};

} // namespace brindor::content
