#pragma once

#include "ads/AdsManager.h"
#include "bus/BusScript.h"
#include "bus/CheckPointScript.h"
#include "bus/ExtraBusBehaviours.h"
#include "content/GameplayHud.h"
#include "menus/LevelsManager.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "mission/MissionTable.h"
#include "mission/ObjectiveManager.h"
#include "mission/PromptVoice.h"
#include "mission/SoundManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/device/Device.h"
#include "platform/input/HoldButton.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "state/Keys.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace test {

namespace keys = brindor::keys;

// Plays the bus controller's part until the real one exists: the mission manager finds the
// bus by it. It does nothing itself; tests set the class-wide readings and stored values.
struct StandInBus final : brindor::BusScript {
    void OnCreated() override {}
    void OnStart() override {}
    void OnFrame() override {}
    void OnPhysicsStep() override {}
};

// What a mission scene starts with.
struct Setup {
    int level = 1;
    int cash = 1000;
    float fuel = 1.0f;
    int control = 1; // below 1: not stored yet
    int sound = 0;
    int selectedBus = 0;
    bool withBus = true;
    bool adsRemoved = false;
    bool withAdsManager = false;
};

// A gameplay scene built in code: the HUD from the builder, a stand-in bus with its tagged
// horn, lamps and smoke, the seven view cameras, the repair garage with six damaged models,
// the fifty mission layouts with the played one on, the sound manager, and what the level
// set-up writes (objective, countdown). Frames go as the game loop runs them (input, then
// the runtime), 1/30 s each. Toasts and spoken prompts are kept.
struct MissionScene {
    static constexpr double kFrame = 1.0 / 30;

    engine::ProgressStore store;
    engine::ads::AdNetwork net{FastAds()};
    engine::Device device;
    engine::Runtime rt;
    engine::InputSystem input{rt};
    std::vector<std::string> spoken;
    brindor::PromptSpeaker previousSpeaker;

    brindor::General* general = nullptr;
    brindor::SoundManager* sounds = nullptr;
    brindor::GamePlayScript* setUp = nullptr;
    brindor::content::GameplayHud hud;
    engine::GameObject* bus = nullptr;
    std::array<engine::GameObject*, 7> cameras{}; // main, C2 ... C7 (C4 is the reverse view)
    engine::GameObject* garage = nullptr;
    engine::GameObject* garageCamera = nullptr;
    std::array<engine::GameObject*, 6> damaged{};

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

    explicit MissionScene(Setup s = {}) {
        engine::SetProgress(&store);
        engine::SetSounds(&Bank());
        ResetClassWideValues();
        previousSpeaker = brindor::SetPromptSpeaker(
            [this](std::string_view text, engine::AudioSource&) { spoken.emplace_back(text); });
        store.SetInt(keys::Level, s.level);
        store.SetInt(keys::CASH, s.cash);
        store.SetFloat(keys::FUEL, s.fuel);
        store.SetFloat(keys::HEALTH, 1.0f);
        if (s.control >= 1) {
            store.SetInt(keys::Control, s.control);
        }
        store.SetInt(keys::SOUND, s.sound);
        store.SetInt(keys::SELECTEDBUS, s.selectedBus);
        store.SetInt(keys::InappRemoveAds, s.adsRemoved ? 1 : 0);
        brindor::BusScript::fuel = s.fuel;
        net.Attach(rt);
        for (int other : {1, 3, 4}) {
            rt.scenes().Register(other, "scene" + std::to_string(other), [](engine::Scene&) {});
        }
        rt.scenes().Register(2, "GamePlay", [this, s](engine::Scene& scene) { Build(scene, s); });
        rt.scenes().OpenNow(2);
    }
    ~MissionScene() {
        brindor::SetPromptSpeaker(previousSpeaker);
        engine::AudioListener::pause = false;
        engine::InputActions::Current() = {};
        engine::SetSounds(nullptr);
        engine::SetProgress(nullptr);
    }

    static void ResetClassWideValues() {
        brindor::General::_gameOver = false;
        brindor::General::_gameComplete = false;
        brindor::General::once2 = false;
        brindor::General::_levelSelection = false;
        brindor::BusScript::speed = 0;
        brindor::BusScript::health = 1;
        brindor::BusScript::fuel = 1;
        brindor::LevelsManager::LevelToLoad = 0;
        brindor::CheckPointScript::checkPointCounter = -1;
        engine::AudioListener::pause = false;
        engine::InputActions::Current() = {};
    }

    void Build(engine::Scene& scene, const Setup& s) {
        if (s.withAdsManager) {
            scene.CreateObject("AdsManager").AddComponent<brindor::AdsManager>();
        }
        auto& mission = scene.CreateObject("Mission");
        setUp = &mission.AddComponent<brindor::GamePlayScript>();
        setUp->addExtraBehaviour = brindor::AddExtraBusBehaviour;
        for (int m = 1; m <= brindor::kMissionCount; ++m) {
            auto& layout = scene.CreateObject("L" + std::to_string(m), &mission);
            layout.SetActive(m == s.level);
            setUp->L[m - 1] = &layout;
        }
        sounds = &mission.AddComponent<brindor::SoundManager>();
        sounds->audioSourceTemplate = &mission.AddComponent<engine::AudioSource>();
        mission.AddComponent<brindor::ObjectiveManager>().ObjectiveVoice =
            &scene.CreateObject("ObjectiveVoice", &mission).AddComponent<engine::AudioSource>();

        auto& manager = scene.CreateObject("General");
        general = &manager.AddComponent<brindor::General>();
        hud = brindor::content::BuildGameplayHud(scene, *general);

        const char* cameraTags[7] = {"MainCamera", "C2", "C3", "C4", "C5", "C6", "C7"};
        for (int i = 0; i < 7; ++i) {
            cameras[i] = &scene.CreateObject(std::string("Camera") + cameraTags[i]);
            cameras[i]->setTag(cameraTags[i]);
        }
        garage = &scene.CreateObject("BusGarage");
        garageCamera = &scene.CreateObject("BusGarageCamera", garage);
        for (int i = 0; i < 6; ++i) {
            damaged[i] = &scene.CreateObject("DamagedBus" + std::to_string(i), garage);
            damaged[i]->SetActive(false);
            general->DamagedBus[i] = damaged[i];
        }
        garage->SetActive(false);
        general->BusGarage = garage;
        general->BusGarageCamera = garageCamera;

        if (s.withBus) {
            bus = &scene.CreateObject("Bus");
            bus->AddComponent<StandInBus>();
            auto part = [&](const char* name) -> engine::GameObject& {
                auto& o = scene.CreateObject(name, bus);
                o.setTag(name);
                return o;
            };
            auto& horn = part("Horn").AddComponent<engine::AudioSource>(
                engine::AudioClip::Tone("horn", 0.5, 400));
            horn.loop = true;
            horn.playOnEnable = true;
            part("Headlights");
            part("RightIndicator");
            part("LeftIndicator");
            part("Smoke");
            part("Arrow");
        }
        // What the level set-up writes before the manager starts.
        if (auto row = brindor::FindMission(s.level)) {
            general->gamePlayTimer = row->countdown;
            general->ObjectiveText->text = std::string(brindor::ObjectiveText(row->objective));
        }
        general->gamePlay = true;
    }

    brindor::General& g() { return *general; }
    engine::Scene& scene() { return rt.scene(); }
    brindor::content::GameplayHud& ui() { return hud; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame(kFrame);
            rt.Frame(kFrame);
        }
    }
    void Seconds(double seconds) { Frames(int(seconds * 30 + 0.5)); }

    // The button carrying this handler that a player could press now: clickable and not
    // faded out.
    engine::Button* OnScreenButton(std::string_view handler) {
        for (engine::Button* b : scene().FindObjectsOfType<engine::Button>()) {
            if (b->HasListener(handler) && b->clickable() &&
                engine::InheritedAlpha(b->gameObject()) > 0) {
                return b;
            }
        }
        return nullptr;
    }
    // Presses it as a finger would (a hold button is held until Release). False when there
    // is no such button on screen.
    bool Press(std::string_view handler) {
        engine::Button* b = OnScreenButton(handler);
        if (!b) {
            return false;
        }
        if (auto* hold = dynamic_cast<engine::HoldButton*>(b)) {
            return hold->Press();
        }
        return b->Click();
    }
    bool Release(std::string_view handler) { return engine::ReleaseHandler(scene(), handler); }

    // Reads the objective, lets the panels fade, and starts the engine.
    void StartDriving() {
        Frames(1);
        Press("ContinueButton");
        Frames(10);
        Press("IgnitionOnButton");
    }

    // The bus controller's part: the tank and its stored mirror, and a hit on the health bar.
    void SetFuel(float fuel) {
        brindor::BusScript::fuel = fuel;
        store.SetFloat(keys::FUEL, fuel);
    }
    void SetHealth(float health) {
        brindor::BusScript::health = health;
        store.SetFloat(keys::HEALTH, health);
        general->healthBar->setFillAmount(health);
    }

    // A panel is up when its group alpha is 1 and down when it is 0.
    static float Alpha(const engine::Tween* panel) {
        return panel->gameObject().GetComponent<engine::GroupAlpha>()->alpha();
    }
    std::vector<std::string> toasts() { return device.toasts().history(); }
};

} // namespace test
