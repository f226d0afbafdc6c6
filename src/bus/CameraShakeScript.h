#pragma once

#include "platform/scene/Component.h"

#include <random>

namespace brindor {

// Shakes a camera (or its mount) about its parent's origin while `shake` runs down: each
// frame the camera jumps to a random point within `shakeAmount` metres, and `shake` loses
// `decreaseFactor` a second of game time. Once it is spent the camera keeps its last offset.
class CameraShakeScript : public engine::Component {
public:
    engine::GameObject* CameraToShake = nullptr;
    float shakeAmount = 0.7f;
    float shake = 0;
    float decreaseFactor = 1.0f;

    void OnFrame() override;

private:
    std::mt19937 random_{20240607u};
};

} // namespace brindor
