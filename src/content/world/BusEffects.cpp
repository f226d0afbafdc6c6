/*
 * Drives three independent bus effects that share no state. Blinker and ExhaustSmoke add up frame
 * time and fold it into a repeating phase, which sets lamp visibility or puff position, size and
 * fade. TailLamps instead compares the driving controls with its lamp objects each frame and
 * switches those that differ.
 */
#include "content/world/BusEffects.h"

#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/vehicle/BusVehicle.h"

#include <cmath>

namespace brindor::world {

void Blinker::Show(bool on) {
    lit_ = on;
    std::vector<engine::MeshRenderer*> lamps;
    gameObject().GetComponentsInChildren(lamps, true);
    for (auto* r : lamps) {
        r->setEnabled(on);
    }
}

void Blinker::OnEnabled() {
    // Each activation starts a fresh cycle, so the lamps begin lit.
    t_ = 0;
    Show(true);
}

void Blinker::OnFrame() {
    t_ += engine::FrameClock::Current().unscaledDeltaTime();
    // With interval 0.35 the cycle is 0.7: t_ 0.8 leaves 0.1, lit; 0.5 is dark.
    const bool on = std::fmod(t_, 2 * interval) < interval;
    if (on != lit_) {
        Show(on);
    }
}

void ExhaustSmoke::OnStart() {
    for (int i = 0; i < puffs; ++i) {
        engine::GameObject& puff = gameObject().scene().CreateObject("Puff", &gameObject());
        engine::Material m;
        m.color = {0.55f, 0.55f, 0.55f, 0.4f};
        puff.AddComponent<engine::MeshRenderer>(engine::UnitSphere(), m, false).castShadows = false;
        puffs_.push_back(&puff);
    }
}

void ExhaustSmoke::OnFrame() {
    t_ += engine::FrameClock::Current().deltaTime();
    // Puff 3 of 6 with lifetime 1.6 runs 0.8 ahead, so it starts at age 0.5. Alpha nears 0 before
    // age wraps, hiding the jump back to the pipe.
    for (std::size_t i = 0; i < puffs_.size(); ++i) {
        // Each puff is at its own point of the cycle.
        const float age =
            std::fmod(t_ + lifetime * static_cast<float>(i) / static_cast<float>(puffs_.size()),
                      lifetime) /
            lifetime;
        engine::GameObject* p = puffs_[i];
        p->setLocalPosition({-0.15f * age, 0.9f * age, 0.3f + 1.4f * age});
        p->setLocalScale(glm::vec3(0.25f + 0.9f * age));
        if (auto* r = p->GetComponent<engine::MeshRenderer>()) {
            r->material.color.a = 0.45f * (1 - age);
        }
    }
}

void TailLamps::OnStart() {
    vehicle_ = gameObject().GetComponent<engine::BusVehicle>();
}

void TailLamps::OnFrame() {
    if (!vehicle_) {
        return;
    }
    // Controls set on the vehicle win over the current ones.
    const engine::DrivingControls& c =
        vehicle_->controls ? *vehicle_->controls : engine::DrivingControls::Current();
    const bool braking = c.brake > 0.05f || c.handbrake;
    if (brakeLights && brakeLights->activeSelf() != braking) {
        brakeLights->SetActive(braking);
    }
    if (reverseLights && reverseLights->activeSelf() != c.reverseGear) {
        reverseLights->SetActive(c.reverseGear);
    }
}

} // namespace brindor::world
