/*
 * Drives the two timed loading screens, whose bars count frames and do not measure any real
 * loading. Each starts a routine that waits a frame and then starts its FillingBar; OnFrame()
 * steps the bar and leaves for LevelsManager::LevelToLoad when it is full. That value must
 * therefore be set before either screen opens.
 */
#include "menus/LoadingScreen.h"

#include "menus/LevelsManager.h"
#include "menus/MenuAds.h"
#include "menus/TipRotation.h"
#include "platform/scene/Runtime.h"

namespace brindor {

namespace {
// A loading screen may be entered from a paused mission: game time runs again.
void EnterLoadingScreen(FillingBar& filling, engine::Sprite* bar) {
    engine::Clock().setTimeScale(1);
    filling.Start(bar);
}
} // namespace

void LeaveLoadingScreen() {
    engine::Scenes().LoadScene(LevelsManager::LevelToLoad);
    menuads::Call(&AdsManager::HideAdaptiveBanner);
}

void LoadingScreen::OnStart() {
    StartSequence(StartRoutine());
}

engine::Sequence LoadingScreen::StartRoutine() {
    // Until the bar is started in the next frame, Step() returns false, so OnFrame() may run first
    // without effect.
    co_await engine::NextFrame{};
    EnterLoadingScreen(filling_, bar);
    StartSequence(RotateTips(splashText, &Text, kTipCount));
    if (menuads::AdsAllowed()) {
        menuads::Call(&AdsManager::HideBannerBottom);
        menuads::Call(&AdsManager::HideRectangle);
        // Permission is asked again when the second is up, since ads may have been removed
        // meanwhile.
        Invoke([] { menuads::IfAllowed(&AdsManager::ShowAdaptiveBannerTop); },
               kLoadingBannerSeconds);
    }
}

void LoadingScreen::OnFrame() {
    // Step() returns true only once, on step 400, so the next scene is requested once. At 30
    // frames a second that is about 13 seconds.
    if (filling_.Step(bar)) {
        LeaveLoadingScreen();
    }
}

void LoadingHomeScript::OnStart() {
    StartSequence(StartRoutine());
}

engine::Sequence LoadingHomeScript::StartRoutine() {
    co_await engine::NextFrame{};
    EnterLoadingScreen(filling_, bar);
    if (menuads::AdsAllowed()) {
        Invoke([] { menuads::IfAllowed(&AdsManager::ShowAdaptiveBannerTop); },
               kLoadingBannerSeconds);
    }
}

void LoadingHomeScript::OnFrame() {
    if (filling_.Step(bar)) {
        LeaveLoadingScreen();
    }
}

} // namespace brindor
