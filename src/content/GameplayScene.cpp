#include "content/GameplayScene.h"

#include "content/GameplayBus.h"
#include "content/GameplayHud.h"
#include "content/RepairGarage.h"
#include "content/TestLayout.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "mission/MissionTable.h"
#include "mission/ObjectiveManager.h"
#include "mission/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/BusCameras.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

namespace brindor::content {

namespace {

constexpr glm::vec4 kGrass{0.35f, 0.55f, 0.3f, 1};
constexpr glm::vec4 kAsphalt{0.25f, 0.25f, 0.27f, 1};
constexpr float kMargin = 250; // ground beyond the first and last start point
constexpr float kGroundDepth = 600;

glm::vec3 SpawnPosition(int index) {
    return {index * kSpawnPointSpacing, 0, 0};
}

// Facing of the first mission that starts at a point, so that the marker shows the way the
// bus will face (the set-up itself uses only the marker's position).
float FirstHeadingAt(int point) {
    for (const MissionRow& row : MissionRows()) {
        if (row.spawnPoint == point) {
            return row.heading;
        }
    }
    return 0;
}

engine::GameObject& Flat(engine::Scene& s, const char* name, glm::vec3 centre, glm::vec3 size,
                         glm::vec4 colour, bool solid) {
    engine::GameObject& o = s.CreateObject(name);
    o.setPosition(centre);
    if (solid) {
        o.AddComponent<engine::BoxCollider>().size = size;
    }
    auto& hint = o.AddComponent<engine::ShapeHint>();
    hint.halfExtents = 0.5f * size;
    hint.colour = colour;
    return o;
}

void BuildGround(engine::Scene& s, engine::Minimap* map) {
    const float last = SpawnPosition(kSpawnPointCount - 1).x;
    const float length = last + 2 * kMargin;
    Flat(s, "Ground", {0.5f * last, -0.5f, 0}, {length, 1, kGroundDepth}, kGrass, true);
    Flat(s, "Service Road", {0.5f * last, 0.004f, 0}, {last + 40, 0.01f, 10}, kAsphalt, false);
    if (map) {
        map->AddRoad({{-20, 0, 0}, {last + 20, 0, 0}}, 10);
    }
}

std::vector<engine::GameObject*> BuildSpawnPoints(engine::Scene& s) {
    engine::GameObject& row = s.CreateObject("BusSpawnPoints");
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < kSpawnPointCount; ++i) {
        engine::GameObject& p = s.CreateObject("BusSpawnPoint " + std::to_string(i), &row);
        p.setPosition(SpawnPosition(i));
        p.setRotation(engine::Heading(FirstHeadingAt(i)));
        points.push_back(&p);
    }
    return points;
}

// The views of the bus, tagged for the mission manager, which finds them while they are on
// and switches all but the main view off a moment into the mission.
engine::BusCameraRig BuildViews(engine::Scene& s) {
    engine::BusCameraRig rig = engine::BuildBusCameras(s);
    rig.main->setTag("MainCamera");
    const std::pair<engine::GameObject*, const char*> tagged[] = {
        {rig.secondary, "C2"},  {rig.tertiary, "C3"}, {rig.reverse, "C4"},
        {rig.quaternary, "C5"}, {rig.quinary, "C6"},  {rig.senary, "C7"}};
    for (auto [view, tag] : tagged) {
        view->setTag(tag);
        view->SetActive(true);
    }
    return rig;
}

void BuildLayouts(engine::Scene& s, GamePlayScript& setup) {
    engine::GameObject& all = s.CreateObject("Layouts");
    for (const MissionRow& row : MissionRows()) {
        std::string name = "L"; // built in two steps: GCC 12 warns falsely on "L" + to_string
        name += std::to_string(row.mission);
        engine::GameObject& layout = s.CreateObject(std::move(name), &all);
        layout.SetActive(false);
        BuildTestLayout(s, layout, SpawnPosition(row.spawnPoint), row.heading);
        setup.L[std::size_t(row.mission - 1)] = &layout;
    }
}

} // namespace

void BuildGameplayScene(engine::Scene& s) {
    // First in scene order: the set-up has placed the bus, switched the layout on and set the
    // countdown before any other component of the scene is created.
    auto& setup = s.CreateObject("GamePlayScript").AddComponent<GamePlayScript>();

    engine::GameObject& manager = s.CreateObject("General");
    General& general = manager.AddComponent<General>();
    auto& objective = manager.AddComponent<ObjectiveManager>();
    objective.ObjectiveVoice =
        &s.CreateObject("ObjectiveVoice", &manager).AddComponent<engine::AudioSource>();
    engine::GameObject& speech = s.CreateObject("SoundManager");
    auto& sounds = speech.AddComponent<SoundManager>();
    sounds.audioSourceTemplate = &speech.AddComponent<engine::AudioSource>();
    BuildGameplayHud(s, general);
    BuildRepairGarage(s, general);

    setup.miniMap = dynamic_cast<engine::Minimap*>(general.miniMapCanvas);
    BuildGround(s, setup.miniMap);
    setup.BusSpawnPoint = BuildSpawnPoints(s);
    for (int i = 0; i < GamePlayScript::kBusModels; ++i) {
        setup.Bus[std::size_t(i)] = GameplayBusPrefab(i);
    }
    setup.busViews = BuildViews(s);
    setup.vehicleCameraController = setup.busViews.main->GetComponent<engine::ChaseCamera>();
    BuildLayouts(s, setup);
}

} // namespace brindor::content
