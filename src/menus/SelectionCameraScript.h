#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace brindor {

// The garage camera: glides towards the place in front of the bus on show
// (EndMarker[BusSelectionGUI::counter]), covering Speed x frame time of the rest of the way
// each frame, and turns with it. An index without a marker leaves it still.
class SelectionCameraScript : public engine::Component {
public:
    std::array<engine::GameObject*, 8> EndMarker{};
    float Speed = 5;

    void OnStart() override { scheduled_ = true; }
    void OnFrame() override;

private:
    bool scheduled_ = false;
    bool running_ = false;
};

} // namespace brindor
