#pragma once

#include "ads/AdsManager.h"
#include "content/SceneNames.h"
#include "content/Scenes.h"
#include "menus/DailyBonusGUI.h"
#include "menus/LevelsManager.h"
#include "menus/MainMenuScript.h"
#include "mission/General.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Button.h"
#include "state/Keys.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

namespace keys = brindor::keys;

// The game's own front-end scenes run through the frame loop as the app runs them: a
// memory-only store, the house-ad network answering at once, the device (links, shares and
// quits kept instead of done), input and, when asked for, physics for the gameplay scene.
// `stubGameplay` puts an empty scene at build index 2 where a test has no need of a mission.
struct FrontEnd {
    engine::ProgressStore store;
    engine::ads::AdNetwork net{FastAds()};
    engine::Device device;
    engine::Runtime rt;
    engine::PhysicsWorld physics{rt};
    engine::InputSystem input{rt};
    std::vector<std::string> opened; // links the device was asked to open
    std::vector<std::string> shared; // what it was asked to share
    int quits = 0;

    static engine::ads::NetworkSettings FastAds() {
        engine::ads::NetworkSettings s;
        s.loadDelaySeconds = 0;
        return s;
    }
    // The game's sounds, made once for the whole test program.
    static const engine::SoundBank& Bank() {
        static const engine::SoundBank bank = [] {
            engine::SoundBank b = engine::SoundBank::Make();
            b.WaitUntilMade();
            return b;
        }();
        return bank;
    }

    explicit FrontEnd(bool stubGameplay = true) {
        engine::SetProgress(&store);
        engine::SetSounds(&Bank());
        brindor::LevelsManager::LevelToLoad = 0;
        brindor::General::_levelSelection = false;
        brindor::MainMenuScript::RewardedAdCheck = 0;
        brindor::DailyBonusGUI::Bus10 = brindor::DailyBonusGUI::Bus25 = false;
        device.launchBrowser = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        device.setClipboard = [this](const std::string& text) {
            shared.push_back(text);
            return true;
        };
        device.quitHandler = [this] { ++quits; };
        rt.AddService(physics);
        rt.AddService(device);
        net.Attach(rt);
        brindor::content::RegisterScenes(rt.scenes());
        if (stubGameplay) {
            rt.scenes().Register(brindor::content::kGamePlay, "GamePlay", [](engine::Scene&) {});
        }
    }
    ~FrontEnd() {
        rt.RemoveService(physics);
        engine::SetSounds(nullptr);
        engine::SetProgress(nullptr);
    }

    // Opens a scene as the app does: a run that skips the splash gets its ad manager there.
    void Open(int buildIndex) {
        rt.scenes().OpenNow(buildIndex);
        brindor::content::EnsureAdManager(rt.scene());
    }
    int scene() { return rt.scenes().activeBuildIndex(); }
    // Frames of `seconds` each until the active scene changes or `limit` frames have run.
    // Returns the frames run.
    int RunUntilSceneChanges(int limit, double seconds = 1.0 / 30) {
        const int at = scene();
        for (int i = 1; i <= limit; ++i) {
            rt.Frame(seconds);
            if (scene() != at) {
                return i;
            }
        }
        return limit;
    }
    void Frames(int n, double seconds = 1.0 / 30) {
        for (int i = 0; i < n; ++i) {
            rt.Frame(seconds);
        }
    }
    // Every load in hand answered, and the answers handled in the next frame.
    void Settle() {
        net.WaitIdle();
        rt.Frame(1.0 / 30);
    }
    brindor::AdsManager& ads() { return *brindor::AdsManager::Instance(); }
    bool ClickHandler(const char* name) { return engine::ClickHandler(rt.scene(), name); }
};

} // namespace test
