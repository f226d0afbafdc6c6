#pragma once

#include "mission/MissionTable.h"
#include "platform/cameras/BusCameras.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Singleton.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class ChaseCamera;
class Minimap;
} // namespace engine

namespace brindor {

// The level set-up of the gameplay scene. The scene holds all fifty mission layouts at once;
// when the scene is created this switches on the layout of the stored mission (`Level`),
// spawns the bus chosen in the garage (the cargo bus for the cargo missions) at the mission's
// start point and heading, points the cameras and the minimap at it, adds the mission's extra
// bus behaviour, and gives the mission manager the objective (spoken once per load) and the
// countdown. It must be the first component of the scene so that all of this is in place
// before anything else starts. When the scene has none, Instance() makes a holder object with
// a fresh one.
class GamePlayScript : public engine::Component, public engine::Singleton<GamePlayScript> {
public:
    static constexpr const char* kHolderName = "GamePlayScript";
    static constexpr int kBusModels = 6;

    // The six drivable bus models by garage index; the last is also the cargo bus.
    std::array<engine::Prefab, kBusModels> Bus{};
    // Start points: only each marker's position is used (index 48 is the highest used).
    std::vector<engine::GameObject*> BusSpawnPoint;
    engine::Minimap* miniMap = nullptr;
    engine::ChaseCamera* vehicleCameraController = nullptr;
    // The bus's other views, pointed at the spawned bus along with the chase camera.
    engine::BusCameraRig busViews;

    // Adds the mission's extra bus behaviour named in the mission table to the spawned bus
    // and says whether it knew the name; set by the scene builder (the behaviours are the
    // bus's own, see bus/ExtraBusBehaviours.h).
    std::function<bool(engine::GameObject& bus, std::string_view name)> addExtraBehaviour;

    // The layouts L1 ... L50: L[n - 1] is the layout of mission n.
    std::array<engine::GameObject*, kMissionCount> L{};

    // The bus this load spawned, or null.
    engine::GameObject* spawnedBus = nullptr;

    // The layout of mission 1-50, or null.
    engine::GameObject* Layout(int mission) const {
        return mission >= 1 && mission <= kMissionCount ? L[mission - 1] : nullptr;
    }
    // The mission whose layout is switched on, or 0 when none is.
    int ActiveLayoutMission() const {
        for (int m = 1; m <= kMissionCount; ++m) {
            if (const engine::GameObject* layout = L[m - 1]; layout && layout->activeSelf()) {
                return m;
            }
        }
        return 0;
    }

    // The set-up sequence.
    void OnCreated() override;
    // Writes the mission's objective text and countdown into the mission manager, and speaks
    // the objective unless it was spoken already in this load.
    void LevelDetails();

private:
    void SpawnBus(const MissionRow& row);
    int ChosenModel(const MissionRow& row) const;
};

} // namespace brindor
