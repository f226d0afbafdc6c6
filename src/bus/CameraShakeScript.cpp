#include "bus/CameraShakeScript.h"

#include "platform/scene/GameObject.h"
#include "platform/time/FrameClock.h"

#include <glm/glm.hpp>

namespace brindor {

namespace {

// A point drawn evenly from inside the unit sphere (by rejection from the cube round it).
glm::vec3 InsideUnitSphere(std::mt19937& random) {
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    for (;;) {
        const glm::vec3 p{axis(random), axis(random), axis(random)};
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

} // namespace

void CameraShakeScript::OnFrame() {
    if (shake > 0) {
        if (CameraToShake) {
            CameraToShake->setLocalPosition(InsideUnitSphere(random_) * shakeAmount);
        }
        shake -= engine::FrameClock::Current().deltaTime() * decreaseFactor;
    } else {
        shake = 0;
    }
}

} // namespace brindor
