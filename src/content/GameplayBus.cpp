#include "content/GameplayBus.h"

#include "bus/BusScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusProfile.h"

#include <string>

namespace brindor::content {

namespace {

engine::GameObject& Fitting(engine::GameObject& bus, const char* tag, glm::vec3 at) {
    engine::GameObject& o = bus.scene().CreateObject(tag, &bus);
    o.setTag(tag);
    o.setLocalPosition(at);
    return o;
}

void Lamp(engine::GameObject& parent, glm::vec3 at, glm::vec4 colour) {
    engine::GameObject& lamp = parent.scene().CreateObject("Lamp", &parent);
    lamp.setLocalPosition(at);
    auto& hint = lamp.AddComponent<engine::ShapeHint>();
    hint.halfExtents = {0.18f, 0.12f, 0.05f};
    hint.colour = colour;
}

void AddFittings(engine::GameObject& bus, const engine::BusProfile& p) {
    const float halfW = 0.5f * p.width(), halfL = 0.5f * p.length();
    const float lampY = p.groundClearance + 0.6f;

    auto& horn = Fitting(bus, "Horn", {0, lampY, -halfL}).AddComponent<engine::AudioSource>();
    horn.clip = engine::Sounds().Get(engine::sounds::kHorn);
    horn.loop = true;
    horn.playOnEnable = true;
    horn.setEnabled(false); // the horn button enables it while held

    engine::GameObject& headlights = Fitting(bus, "Headlights", {0, lampY, -halfL - 0.06f});
    for (float side : {-1.0f, 1.0f}) {
        Lamp(headlights, {side * (halfW - 0.35f), 0, 0}, {1, 1, 0.85f, 1});
    }
    const glm::vec4 amber{1, 0.6f, 0.05f, 1};
    engine::GameObject& left = Fitting(bus, "LeftIndicator", {0, lampY, 0});
    Lamp(left, {-halfW - 0.03f, 0, -halfL + 0.4f}, amber);
    Lamp(left, {-halfW - 0.03f, 0, halfL - 0.4f}, amber);
    engine::GameObject& right = Fitting(bus, "RightIndicator", {0, lampY, 0});
    Lamp(right, {halfW + 0.03f, 0, -halfL + 0.4f}, amber);
    Lamp(right, {halfW + 0.03f, 0, halfL - 0.4f}, amber);

    engine::GameObject& smoke = Fitting(bus, "Smoke", {-halfW + 0.4f, 0.3f, halfL + 0.3f});
    auto& puff = smoke.AddComponent<engine::ShapeHint>();
    puff.halfExtents = {0.25f, 0.25f, 0.4f};
    puff.colour = {0.35f, 0.35f, 0.35f, 0.5f};
}

} // namespace

engine::Prefab GameplayBusPrefab(int busIndex) {
    const engine::BusProfile& profile = engine::BusProfileFor(busIndex);
    return engine::Prefab{"Bus " + std::to_string(busIndex), [&profile](engine::GameObject& bus) {
                              // The controller comes before the vehicle: see BusScript.
                              bus.AddComponent<BusScript>();
                              engine::AddBusParts(bus, profile);
                              AddFittings(bus, profile);
                              auto& marker = bus.AddComponent<engine::MinimapMarker>();
                              marker.icon = "bus";
                              marker.colour = {1, 1, 1, 1};
                          }};
}

} // namespace brindor::content
