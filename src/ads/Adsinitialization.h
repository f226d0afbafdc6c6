#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// A start-up screen's timed advance: 8 s of game time after it starts, the scene that follows
// the current one in build order opens.
class Adsinitialization : public engine::Component {
public:
    static constexpr float kDelaySeconds = 8;

    bool Initializeonce = false;

    void OnStart() override;

private:
    engine::Sequence OpenNextScene();
};

} // namespace brindor
