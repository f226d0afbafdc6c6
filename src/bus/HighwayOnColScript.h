#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A volume where two versions of a highway section meet: the bus's front marker ("COL1")
// entering it brings `highwayOne` in and takes `highwayTwo` away, its rear marker ("COL2")
// the other way round. A section already in place is left alone.
class HighwayOnColScript : public engine::Component {
public:
    engine::GameObject* highwayOne = nullptr;
    engine::GameObject* highwayTwo = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace brindor
