/*
 * Assembles the gameplay scene in dependency order, with GamePlayScript as the hub that receives
 * the pieces. The HUD fills General first, since the minimap is fetched from it; the world comes
 * next, because it is added to that minimap and its roads and spawn points place the mission
 * courses. The layouts are built last, as they also need the parking bar made under the HUD root.
 */
#include "content/GameplayScene.h"

#include "bus/ExtraBusBehaviours.h"
#include "content/CourseBuilder.h"
#include "content/GameData.h"
#include "content/GameplayBus.h"
#include "content/GameplayHud.h"
#include "content/GameplayViews.h"
#include "content/HudParkingBar.h"
#include "content/RepairGarage.h"
#include "content/TargetBeacon.h"
#include "content/world/World.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "mission/MissionTable.h"
#include "mission/ObjectiveManager.h"
#include "mission/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/minimap/Minimap.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

namespace brindor::content {

namespace {

void BuildLayouts(engine::Scene& s, GamePlayScript& setup, const world::BuiltWorld& built,
                  const CourseHud& hud) {
    engine::GameObject& all = s.CreateObject("Layouts");
    for (const MissionRow& row : MissionRows()) {
        std::string name = "L"; // built in two steps: GCC 12 warns falsely on "L" + to_string
        name += std::to_string(row.mission);
        engine::GameObject& layout = s.CreateObject(std::move(name), &all);
        // Switched off before the course is added, so the course's objects are created under an
        // inactive parent and stay dormant until this layout is switched on.
        layout.SetActive(false);
        BuildMissionLayout(layout, CourseOf(Data(), row.mission), *built.roads,
                           built.spawnPoints[std::size_t(row.spawnPoint)], row.heading, hud);
        // Missions count from 1 but the array from 0: mission 7 is the object "L7" held in L[6].
        // The row's spawnPoint, by contrast, is used as an index unchanged, so it counts from 0.
        setup.L[std::size_t(row.mission - 1)] = &layout;
    }
}

} // namespace

void BuildGameplayScene(engine::Scene& s) {
    // First in scene order: the set-up has placed the bus, switched the layout on and set the
    // countdown before any other component of the scene is created.
    auto& setup = s.CreateObject("GamePlayScript").AddComponent<GamePlayScript>();
    setup.addExtraBehaviour = AddExtraBusBehaviour;

    engine::GameObject& manager = s.CreateObject("General");
    General& general = manager.AddComponent<General>();
    auto& objective = manager.AddComponent<ObjectiveManager>();
    objective.ObjectiveVoice =
        &s.CreateObject("ObjectiveVoice", &manager).AddComponent<engine::AudioSource>();
    engine::GameObject& speech = s.CreateObject("SoundManager");
    auto& sounds = speech.AddComponent<SoundManager>();
    sounds.audioSourceTemplate = &speech.AddComponent<engine::AudioSource>();
    const GameplayHud hud = BuildGameplayHud(s, general);
    BuildRepairGarage(s, general);

    const world::WorldData& data = world::GameWorldData();
    if (engine::Renderer::HasCurrent()) {
        engine::Renderer::Current().SetSky(data.sky);
    }
    world::WorldOptions options;
    // Without a renderer the world is still built as drawn; only a current renderer that draws no
    // frames turns this off.
    options.drawn = !engine::Renderer::HasCurrent() || engine::Renderer::Current().drawsFrames();
    const world::BuiltWorld built = world::BuildWorld(s, data, options);
    // Null when General's canvas is not a Minimap, in which case the world is not added to one.
    setup.miniMap = dynamic_cast<engine::Minimap*>(general.miniMapCanvas);
    if (setup.miniMap) {
        world::AddWorldToMinimap(*setup.miniMap, built);
    }
    setup.BusSpawnPoint = built.spawnMarkers;
    for (int i = 0; i < GamePlayScript::kBusModels; ++i) {
        setup.Bus[std::size_t(i)] = GameplayBusPrefab(i);
    }
    setup.busViews = BuildGameplayViews(s);
    BuildTargetBeacon(s);
    setup.vehicleCameraController = setup.busViews.main->GetComponent<engine::ChaseCamera>();
    BuildLayouts(s, setup, built, BuildParkingBar(*hud.root));
}

} // namespace brindor::content
