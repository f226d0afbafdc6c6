#include "bus/CarDamageScript.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

namespace brindor {

void CarDamageScript::OnCollisionEnter(const engine::Collision& collision) {
    carHealth -= damageConstant * collision.relativeSpeed;
    if (carHealth < 0) {
        gameObject().scene().Destroy(gameObject());
    }
}

void CarDamageScript::OnFrame() {
    // A development aid: the line is only made when someone reads debug lines.
    if (engine::Log::verbose()) {
        engine::Log::Debug("Car Health: " + std::to_string(carHealth));
    }
}

} // namespace brindor
