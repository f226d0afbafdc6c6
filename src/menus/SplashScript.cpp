/*
 * Runs the splash: a sequence started by OnStart sets up the bar, tips and timed adverts, while
 * OnFrame advances the bar and leaves for the main menu when it is full.
 */
#include "menus/SplashScript.h"

#include "menus/MenuAds.h"
#include "menus/TipRotation.h"
#include "platform/scene/Runtime.h"
#include "state/FirstRunDefaults.h"
#include "state/SceneIndex.h"

namespace brindor {

void SplashScript::OnStart() {
    StartSequence(StartRoutine());
}

engine::Sequence SplashScript::StartRoutine() {
    co_await engine::NextFrame{};
    // Game time must run at normal speed, since the tips and advert delays below are counted in
    // it.
    engine::Clock().setTimeScale(1);
    filling_.Start(bar);
    defaults::AtSplashStart();
    StartSequence(RotateTips(splashText, &Text, kTipCount));
    // Without permission none of the three calls is even scheduled.
    if (menuads::AdsAllowed()) {
        // Game time, side by side; what has not come when the bar fills dies with the scene.
        Invoke([this] { RequestInterstitial(); }, kRequestInterstitialSeconds);
        Invoke([] { menuads::Call(&AdsManager::ShowAdaptiveBannerTop); }, kBannerSeconds);
        Invoke([] { menuads::Call(&AdsManager::Splash); }, kSplashAdSeconds);
    }
}

void SplashScript::OnFrame() {
    if (filling_.Step(bar)) {
        engine::Scenes().LoadScene(scenes::kMainMenu);
        menuads::Call(&AdsManager::HideAdaptiveBanner);
    }
}

void SplashScript::RequestInterstitial() {
    menuads::Call(&AdsManager::RequestInterstitialSplash);
}

} // namespace brindor
