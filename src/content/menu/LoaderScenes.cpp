// The splash and the two loading screens: each a dark screen with the game's title, a bar
// that fills in 400 frames and (on the splash and on the way into a mission) tips.
#include "content/GameData.h"
#include "content/Scenes.h"
#include "content/menu/MenuLook.h"
#include "content/menu/MenuScenes.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuPanels.h"
#include "menus/SplashScript.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

void BuildSplashScene(engine::Scene& s) {
    AddAdManager(s);
    s.CreateObject("FirstTimeScript").AddComponent<FirstTimeScript>();
    const menu::LoaderParts parts = menu::LoaderScreen(s, "SplashCanvas", "STARTING UP", true);
    auto& splash = s.CreateObject("SplashScript").AddComponent<SplashScript>();
    splash.bar = parts.bar;
    splash.splashText = parts.tip;
    splash.Text = Data().tips.splash;
}

void BuildLoadingToMission(engine::Scene& s) {
    const menu::LoaderParts parts =
        menu::LoaderScreen(s, "LoadingCanvas", "LOADING THE MISSION", true);
    auto& loading = s.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    loading.bar = parts.bar;
    loading.splashText = parts.tip;
    loading.Text = Data().tips.loading;
}

void BuildLoadingHome(engine::Scene& s) {
    const menu::LoaderParts parts =
        menu::LoaderScreen(s, "LoadingHomeCanvas", "BACK TO THE DEPOT", false);
    s.CreateObject("LoadingHomeScript").AddComponent<LoadingHomeScript>().bar = parts.bar;
}

} // namespace brindor::content
