/*
 * Ties each scene's build index and name to the function that builds it, and lets the developer
 * scenes be looked up by name. RegisterScenes fills the scene manager, while FindNamedScene turns
 * a name into one of the same indices. The ad manager helpers add that object to a scene, at most
 * once when called through EnsureAdManager.
 */
#include "content/Scenes.h"

#include "ads/AdsManager.h"
#include "ads/PushInitializationProcess.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "content/SceneNames.h"
#include "content/menu/GarageScene.h"
#include "content/menu/MenuScenes.h"
#include "content/provingground/ProvingGround.h"
#include "content/styles/GameStyles.h"
#include "content/world/FreeDrive.h"
#include "platform/scene/Runtime.h"

namespace brindor::content {

void AddAdManager(engine::Scene& scene) {
    // It marks itself to survive every switch, which also carries the push start-up on its
    // object on through the scenes.
    auto& ads = scene.CreateObject("AdsManager");
    ads.AddComponent<AdsManager>();
    ads.AddComponent<PushInitializationProcess>();
}

// Looks for a live instance and then in the scene itself, so a second manager isn't added beside
// one that was carried over.
void EnsureAdManager(engine::Scene& scene) {
    if (!AdsManager::HasInstance() && !scene.FindObjectOfType<AdsManager>(true)) {
        AddAdManager(scene);
    }
}

void RegisterScenes(engine::SceneManager& scenes) {
    UseGameStyles();
    scenes.Register(kSplash, "Splash", BuildSplashScene);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenuScene);
    scenes.Register(kGamePlay, "GamePlay", BuildGameplayScene);
    scenes.Register(kLoadingToMission, "Loading", BuildLoadingToMission);
    scenes.Register(kLoadingToMenu, "LoadingHome", BuildLoadingHome);
    scenes.Register(kProvingGround, "proving-ground", BuildProvingGround);
    scenes.Register(kFreeDrive, "world", [](engine::Scene& s) { world::BuildFreeDrive(s); });
    // The garage can be opened directly by name, with no earlier scene to bring the ad manager
    // along, so it is ensured before building.
    scenes.Register(kGarage, "garage", [](engine::Scene& s) {
        EnsureAdManager(s);
        menu::BuildGarageScene(s, Data(), true);
    });
}

const std::vector<NamedScene>& NamedScenes() {
    // These names and indices repeat the registrations above, so change both together.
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
    // No match gives -1, which is not a scene index; check for it before switching.
    return -1;
}

} // namespace brindor::content
