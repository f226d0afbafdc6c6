#pragma once

// A mission of the gameplay scene opened in the world the way the game opens it, for the
// benchmarks that time its frames: a memory-only store naming the mission, the game's data,
// speech that only captions, the physics world and, when asked, the input facility (added
// before the scene, as the game does). Header-only: it needs the game's libraries, which only
// the benchmarks that include it link.

#include "content/DataFiles.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "mission/General.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <memory>

namespace bench {

inline engine::SpeechSettings CaptionsOnly() {
    engine::SpeechSettings quiet;
    quiet.synthesise = false;
    return quiet;
}

struct GameplayMission {
    engine::ProgressStore store; // memory only
    engine::SpeechService speech{CaptionsOnly()};
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    std::unique_ptr<engine::InputSystem> input;

    explicit GameplayMission(int level, bool withInput = false) {
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::Level, level);
        store.SetFloat(brindor::keys::FUEL, 1);
        store.SetInt(brindor::keys::CASH, 1000);
        auto data = brindor::content::LoadGameData(brindor::content::DataDir());
        brindor::content::InstallGameData(std::move(data.value));
        engine::SetSpeech(&speech);
        rt.AddService(world);
        rt.AddService(speech);
        if (withInput) {
            input = std::make_unique<engine::InputSystem>(rt);
        }
        rt.scenes().Register(2, "GamePlay", brindor::content::BuildGameplayScene);
        rt.scenes().OpenNow(2);
    }
    ~GameplayMission() {
        engine::SetSpeech(nullptr);
        engine::SetProgress(nullptr);
    }
    GameplayMission(const GameplayMission&) = delete;
    GameplayMission& operator=(const GameplayMission&) = delete;

    // Past the briefing with the engine on, and a countdown that outlasts any benchmark.
    brindor::General& StartDriving() {
        rt.RunFrames(3);
        brindor::General& general = *brindor::General::Instance();
        general.ContinueButton();
        general.IgnitionOnButton();
        general.gamePlayTimer = 1e7f;
        return general;
    }
};

} // namespace bench
