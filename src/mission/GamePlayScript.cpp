/*
 * Prepares the stored mission when the gameplay scene is created. The Level key selects a row of
 * the mission table, which decides the layout, the bus, its start point and heading, the objective
 * and the countdown. OnCreated switches the layout on, SpawnBus places the bus and hands it to the
 * cameras and minimap, and LevelDetails passes text and time to General. A Level without a row
 * skips all this.
 */
#include "mission/GamePlayScript.h"

#include "mission/BusReadings.h"
#include "mission/General.h"
#include "mission/PromptVoice.h"
#include "mission/SoundManager.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/log/Log.h"
#include "platform/minimap/Minimap.h"
#include "platform/scene/Scene.h"
#include "platform/store/Progress.h"
#include "platform/traffic/TrafficFocus.h"
#include "state/Keys.h"

#include <string>

namespace brindor {

void GamePlayScript::OnCreated() {
    SetInstance(this);
    const int mission = engine::Progress().GetInt(keys::Level);
    if (const auto row = FindMission(mission)) {
        if (engine::GameObject* layout = Layout(mission)) {
            layout->SetActive(true);
        } else {
            engine::Log::Error("the gameplay scene has no layout L" + std::to_string(mission));
        }
        SpawnBus(*row);
        LevelDetails();
    }
    if (General* general = General::Instance()) {
        general->gamePlay = true; // halted until the engine is started
        if (engine::GameObject* arrow = gameObject().scene().FindWithTag("Arrow")) {
            general->Arrow = arrow;
        }
    }
}

// The garage's bus, or the cargo bus for the cargo missions. A stored choice outside the
// garage would index past the models: the first bus stands in.
int GamePlayScript::ChosenModel(const MissionRow& row) const {
    const int stored = engine::Progress().GetInt(keys::SELECTEDBUS);
    const int model = BusForMission(row, stored);
    // Guards the index into Bus, which SpawnBus uses unchecked: 0 to 5 pass, while -1 or 6 falls
    // back to 0.
    if (model < 0 || model >= kBusModels) {
        engine::Log::Warning("SELECTEDBUS " + std::to_string(stored) +
                             " is not a garage bus (0-5): bus 0 is spawned instead");
        return 0;
    }
    return model;
}

void GamePlayScript::SpawnBus(const MissionRow& row) {
    const int model = ChosenModel(row);
    // A negative spawn point turns into a huge unsigned value here, so the single size test below
    // rejects it as well.
    const auto point = std::size_t(row.spawnPoint);
    engine::GameObject* marker = point < BusSpawnPoint.size() ? BusSpawnPoint[point] : nullptr;
    if (!marker || !Bus[std::size_t(model)]) {
        engine::Log::Error("the gameplay scene lacks bus " + std::to_string(model) +
                           " or spawn point " + std::to_string(row.spawnPoint) +
                           ": no bus for mission " + std::to_string(row.mission));
        return;
    }
    engine::Scene& scene = gameObject().scene();
    spawnedBus =
        &scene.Spawn(Bus[std::size_t(model)], marker->position(), engine::Heading(row.heading));

    BusReadings* controller = scene.FindObjectOfType<BusReadings>();
    // Cameras, minimap and traffic follow the object that carries the controller, which need not
    // be the spawned root; the root serves only when no controller is found.
    engine::GameObject* bus = controller ? &controller->gameObject() : spawnedBus;
    bus->AddComponent<engine::TrafficFocus>(); // far traffic leaves the physics solve
    if (vehicleCameraController) {
        vehicleCameraController->setTarget(bus);
    }
    busViews.SetTarget(bus);
    if (miniMap) {
        miniMap->setTarget(bus);
    }
    // An empty name means no extra behaviour; a named one with addExtraBehaviour unset is reported
    // like an unknown name.
    if (!row.extraBehaviour.empty() &&
        !(addExtraBehaviour && addExtraBehaviour(*spawnedBus, row.extraBehaviour))) {
        engine::Log::Error("no bus behaviour called " + std::string(row.extraBehaviour));
    }
}

void GamePlayScript::LevelDetails() {
    const auto row = FindMission(engine::Progress().GetInt(keys::Level));
    if (!row) {
        return;
    }
    General* general = General::Instance();
    engine::Label* label = general ? general->ObjectiveText : nullptr;
    if (label) {
        label->text = std::string(ObjectiveText(row->objective));
    }
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && !sounds->_objectiveAlreadyPlayed) {
        if (sounds->audioSourceTemplate) {
            SpeakPrompt(label ? std::string_view(label->text) : ObjectiveText(row->objective),
                        *sounds->audioSourceTemplate);
        }
        // Set even when there was no audio template, so a later call does not try to speak again.
        sounds->_objectiveAlreadyPlayed = true;
    }
    if (general) {
        // A first value only: General::GameplayStart replaces it for some missions.
        general->gamePlayTimer = row->countdown;
    }
}

} // namespace brindor
