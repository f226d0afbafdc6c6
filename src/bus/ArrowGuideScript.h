#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// On the bus: turns the guidance arrow (the mission manager's `Arrow`) to the course's active
// target every frame, and moves the guidance on when the bus reaches a target: the next one
// is switched on and becomes the active one, the reached one and all before it go off. At the
// last target the arrow stays on it. A course without targets leaves the arrow alone.
class ArrowGuideScript : public engine::Component {
public:
    // The index of the next target.
    int next() const { return counter; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    int counter = 0;
};

} // namespace brindor
