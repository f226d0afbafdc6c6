#include "content/Scenes.h"

#include "ads/AdsManager.h"
#include "ads/PushInitializationProcess.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "content/SceneNames.h"
#include "content/menu/GarageScene.h"
#include "content/provingground/ProvingGround.h"
#include "content/styles/GameStyles.h"
#include "content/world/FreeDrive.h"
#include "menus/LevelsManager.h"
#include "mission/MissionTable.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "state/FirstRunDefaults.h"
#include "state/Keys.h"

namespace brindor::content {

namespace {

// Until the splash, menus and loading screens are built, each scene holds a stand-in that
// writes the first-run values where the real screen will and moves the flow on.
struct SplashStandIn : engine::Component {
    void OnStart() override {
        defaults::AtSplashStart();
        defaults::FirstTimeSetUp();
        engine::Scenes().LoadScene(kMainMenu);
    }
};

// Until the menus exist, the menu goes straight on to the mission last chosen (the first one
// on a fresh install), through the loading screen.
struct MainMenuStandIn : engine::Component {
    void OnCreated() override { defaults::AtMainMenuCreation(); }
    void OnStart() override {
        // The whole game keeps the screen awake from the menu on.
        if (engine::Device::HasCurrent()) {
            engine::Device::Current().SetKeepScreenOn(true);
        }
        defaults::AtMainMenuStart();
        defaults::DailyGiftFirstStart();
        const int level = engine::Progress().GetInt(keys::Level);
        if (level < 1 || level > kMissionCount) {
            engine::Progress().SetInt(keys::Level, 1);
        }
        LevelsManager::LevelToLoad = kGamePlay;
        engine::Scenes().LoadScene(kLoadingToMission);
    }
};

// The loading screens open the scene LevelsManager::LevelToLoad names, a frame later.
struct LoadingStandIn : engine::Component {
    void OnStart() override { engine::Scenes().LoadScene(LevelsManager::LevelToLoad); }
};

void BuildSplash(engine::Scene& s) {
    AddAdManager(s);
    s.CreateObject("Splash").AddComponent<SplashStandIn>();
}
void BuildMainMenu(engine::Scene& s) {
    s.CreateObject("MainMenu").AddComponent<MainMenuStandIn>();
}
void BuildLoading(engine::Scene& s) {
    s.CreateObject("Loading").AddComponent<LoadingStandIn>();
}

} // namespace

void AddAdManager(engine::Scene& scene) {
    // It marks itself to survive every switch, which also carries the push start-up on its
    // object on through the scenes.
    auto& ads = scene.CreateObject("AdsManager");
    ads.AddComponent<AdsManager>();
    ads.AddComponent<PushInitializationProcess>();
}

void EnsureAdManager(engine::Scene& scene) {
    if (!AdsManager::HasInstance() && !scene.FindObjectOfType<AdsManager>(true)) {
        AddAdManager(scene);
    }
}

void RegisterScenes(engine::SceneManager& scenes) {
    UseGameStyles();
    scenes.Register(kSplash, "Splash", BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenu);
    scenes.Register(kGamePlay, "GamePlay", BuildGameplayScene);
    scenes.Register(kLoadingToMission, "Loading", BuildLoading);
    scenes.Register(kLoadingToMenu, "LoadingHome", BuildLoading);
    scenes.Register(kProvingGround, "proving-ground", BuildProvingGround);
    scenes.Register(kFreeDrive, "world", [](engine::Scene& s) { world::BuildFreeDrive(s); });
    scenes.Register(kGarage, "garage", [](engine::Scene& s) {
        EnsureAdManager(s);
        menu::BuildGarageScene(s, Data(), true);
    });
}

const std::vector<NamedScene>& NamedScenes() {
    static const std::vector<NamedScene> named = {
        {"proving-ground", kProvingGround},
        {"world", kFreeDrive},
        {"garage", kGarage},
    };
    return named;
}

int FindNamedScene(const std::string& name) {
    for (const auto& s : NamedScenes()) {
        if (s.name == name) {
            return s.buildIndex;
        }
    }
    return -1;
}

} // namespace brindor::content
