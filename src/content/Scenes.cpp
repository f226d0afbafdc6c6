#include "content/Scenes.h"

#include "ads/AdsManager.h"
#include "ads/PushInitializationProcess.h"
#include "content/GameplayScene.h"
#include "content/SceneNames.h"
#include "platform/provingground/ProvingGround.h"
#include "platform/scene/Runtime.h"
#include "state/FirstRunDefaults.h"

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

struct MainMenuStandIn : engine::Component {
    void OnCreated() override { defaults::AtMainMenuCreation(); }
    void OnStart() override {
        defaults::AtMainMenuStart();
        defaults::DailyGiftFirstStart();
    }
};

void BuildSplash(engine::Scene& s) {
    // The ad manager lives from the first scene on; it marks itself to survive every switch,
    // which also carries the push start-up on its object through the splash.
    auto& ads = s.CreateObject("AdsManager");
    ads.AddComponent<AdsManager>();
    ads.AddComponent<PushInitializationProcess>();
    s.CreateObject("Splash").AddComponent<SplashStandIn>();
}
void BuildMainMenu(engine::Scene& s) {
    s.CreateObject("MainMenu").AddComponent<MainMenuStandIn>();
}
void BuildEmpty(engine::Scene&) {}

} // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kSplash, "Splash", BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenu);
    scenes.Register(kGamePlay, "GamePlay", BuildGameplayScene);
    scenes.Register(kLoadingToMission, "Loading", BuildEmpty);
    scenes.Register(kLoadingToMenu, "LoadingHome", BuildEmpty);
    scenes.Register(kProvingGround, "proving-ground", engine::BuildProvingGround);
}

const std::vector<NamedScene>& NamedScenes() {
    static const std::vector<NamedScene> named = {
        {"proving-ground", kProvingGround},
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
