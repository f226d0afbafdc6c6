#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A stricter arrival test for a pick-up point: the bus has arrived once both of its axle
// markers ("COL1" and "COL2") have each been seen in the volume while it stood still. From
// then on, every frame until its object is switched off, it takes the controls and the
// minimap away and raises PickUpPointScript::ArrivedAtPickup (the countdown is left alone).
class ThreePickUpPointScript : public engine::Component {
public:
    static constexpr float kStandingStill = 0.5f;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    bool col1Seen() const { return col1; }
    bool col2Seen() const { return col2; }

private:
    bool col1 = false;
    bool col2 = false;
};

} // namespace brindor
