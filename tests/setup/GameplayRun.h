#pragma once

#include "bus/BusScript.h"
#include "bus/LevelFourteenBusScript.h"
#include "bus/LevelSevenBusScript.h"
#include "bus/LevelTenBusScript.h"
#include "bus/LevelThreeBusScript.h"
#include "content/SceneNames.h"
#include "content/Scenes.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "mission/PromptVoice.h"
#include "mission/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/DrivingControls.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/vehicle/BusVehicle.h"
#include "state/Keys.h"

#include <optional>
#include <string>
#include <vector>

namespace test {

namespace keys = brindor::keys;

// The game's own gameplay scene (build index 2) opened through the frame loop with real
// physics, for a mission and a garage choice written to the store as the menus would (an
// absent value is not written). Spoken prompts and log lines are kept; the spawned bus, if
// any, is driven by the run's own controls.
struct GameplayRun {
    static constexpr double kFrame = 1.0 / 30;

    engine::ProgressStore store;
    engine::LogCapture log;
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::InputSystem input{rt};
    engine::DrivingControls controls;
    std::vector<std::string> spoken;
    brindor::PromptSpeaker previousSpeaker;

    explicit GameplayRun(std::optional<int> level, std::optional<int> selectedBus = 0) {
        engine::SetProgress(&store);
        brindor::General::_gameOver = false;
        brindor::General::_gameComplete = false;
        brindor::BusScript::speed = 0;
        previousSpeaker = brindor::SetPromptSpeaker(
            [this](std::string_view text, engine::AudioSource&) { spoken.emplace_back(text); });
        if (level) {
            store.SetInt(keys::Level, *level);
        }
        if (selectedBus) {
            store.SetInt(keys::SELECTEDBUS, *selectedBus);
        }
        store.SetFloat(keys::FUEL, 1);
        rt.AddService(world);
        brindor::content::RegisterScenes(rt.scenes());
        rt.scenes().OpenNow(brindor::content::kGamePlay);
        TakeTheWheel();
    }
    ~GameplayRun() {
        rt.RemoveService(world);
        brindor::SetPromptSpeaker(std::move(previousSpeaker));
        engine::AudioListener::pause = false;
        engine::SetProgress(nullptr);
    }

    engine::Scene& scene() { return rt.scene(); }
    brindor::GamePlayScript& setUp() { return *brindor::GamePlayScript::Instance(); }
    brindor::General& general() { return *brindor::General::Instance(); }
    std::vector<brindor::BusScript*> buses() {
        return scene().FindObjectsOfType<brindor::BusScript>();
    }
    engine::GameObject* bus() {
        auto all = buses();
        return all.size() == 1 ? &all[0]->gameObject() : nullptr;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame(kFrame);
            rt.Frame(kFrame);
        }
    }
    void Seconds(double s) { Frames(int(s * 30 + 0.5)); }
    // Reloads the gameplay scene, as Restart does.
    void Reload() {
        rt.scenes().LoadScene(brindor::content::kGamePlay);
        Frames(1);
        TakeTheWheel();
    }

private:
    void TakeTheWheel() {
        if (engine::GameObject* b = bus()) {
            b->GetComponent<engine::BusVehicle>()->controls = &controls;
        }
    }
};

// Which caution behaviour the bus carries ("" for none, "several" for more than one).
inline std::string CautionBehaviourOf(const engine::GameObject& bus) {
    std::vector<std::string> found;
    if (bus.GetComponent<brindor::LevelThreeBusScript>()) {
        found.push_back("LevelThreeBusScript");
    }
    if (bus.GetComponent<brindor::LevelSevenBusScript>()) {
        found.push_back("LevelSevenBusScript");
    }
    if (bus.GetComponent<brindor::LevelTenBusScript>()) {
        found.push_back("LevelTenBusScript");
    }
    if (bus.GetComponent<brindor::LevelFourteenBusScript>()) {
        found.push_back("LevelFourteenBusScript");
    }
    return found.empty() ? "" : found.size() == 1 ? found[0] : "several";
}

} // namespace test
