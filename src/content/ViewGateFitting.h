#pragma once

#include "platform/scene/Component.h"

namespace brindor::content {

// Hands a course's two view-distance gates to the player's bus: once the mission has its bus
// and main camera, the bus gets a CameraFarScript (one it has is reused) switching that
// camera's view distance at `gateOne` and `gateTwo`.
class ViewGateFitting : public engine::Component {
public:
    engine::GameObject* gateOne = nullptr;
    engine::GameObject* gateTwo = nullptr;

    bool fitted() const { return fitted_; }

    void OnFrame() override;

private:
    bool fitted_ = false;
};

} // namespace brindor::content
