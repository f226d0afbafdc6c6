/*
 * Describes a playable bus as a prefab: a name and a function that fits out a given game object.
 * That function adds the controller, the vehicle parts, the horn and visuals, and last the guide
 * script and the minimap marker.
 */
#include "content/GameplayBus.h"

#include "bus/ArrowGuideScript.h"
#include "bus/BusScript.h"
#include "content/GuidanceArrow.h"
#include "content/world/BusVisuals.h"
#include "content/world/GarageBuses.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusBuilder.h"

#include <string>

namespace brindor::content {

namespace {

// The tag doubles as the object's name, and the position is relative to the bus, so the fitting
// moves with it.
engine::GameObject& Fitting(engine::GameObject& bus, const char* tag, glm::vec3 at) {
    engine::GameObject& o = bus.scene().CreateObject(tag, &bus);
    o.setTag(tag);
    o.setLocalPosition(at);
    return o;
}

// The horn (switched on while its button is held) and the dressed body with its lamps and
// smoke; the mission manager finds the lamps by tag while they are on and switches them off.
void AddFittings(engine::GameObject& bus, int busIndex, const engine::BusProfile& p) {
    const float halfL = 0.5f * p.length();
    // Objects face -Z, so a negative half length puts the horn at the nose: at z = -6 on a 12 m
    // bus.
    auto& horn = Fitting(bus, "Horn", {0, p.groundClearance + 0.6f, -halfL})
                     .AddComponent<engine::AudioSource>();
    horn.clip = engine::Sounds().Get(engine::sounds::kHorn);
    horn.loop = true;
    // Enabling the component is what starts the looping sound, so it is left disabled here to keep
    // the bus silent at first.
    horn.playOnEnable = true;
    horn.setEnabled(false);

    world::AddBusVisual(bus, busIndex);
    // The lookup must follow AddBusVisual, which adds the body it searches; a part that is not
    // found is null and is skipped.
    const world::BusVisualParts parts = world::FindBusVisualParts(bus);
    for (engine::GameObject* lamp :
         {parts.headlights, parts.leftIndicator, parts.rightIndicator, parts.smoke}) {
        if (lamp) {
            lamp->SetActive(true);
        }
    }
    AddGuidanceArrow(bus, p.groundClearance + p.size.y, halfL);
}

} // namespace

engine::Prefab GameplayBusPrefab(int busIndex) {
    // The function below keeps a reference to this profile and can run after this one has
    // returned, so BusProfileFor must return an object that outlives the prefab, not a temporary.
    const engine::BusProfile& profile = world::BusProfileFor(busIndex);
    return engine::Prefab{"Bus " + std::to_string(busIndex),
                          [busIndex, &profile](engine::GameObject& bus) {
                              // The controller comes before the vehicle: see BusScript.
                              bus.AddComponent<BusScript>();
                              engine::AddBusParts(bus, profile);
                              AddFittings(bus, busIndex, profile);
                              bus.AddComponent<ArrowGuideScript>();
                              auto& marker = bus.AddComponent<engine::MinimapMarker>();
                              marker.icon = "bus";
                              marker.colour = {1, 1, 1, 1};
                          }};
}

} // namespace brindor::content
