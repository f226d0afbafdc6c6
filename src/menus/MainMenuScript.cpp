/*
 * Runs the main menu: it sets up the session, mirrors the stored cash, fuel and health every
 * frame, and answers the buttons by opening panels and swapping banners. Creation must come before
 * start, because it may set the daily reward flag that MainMenuStartAds() reads to place the top
 * banner. Hiding a banner goes through Call and works whether or not ads were removed, while
 * showing one first checks that ads are allowed. Panels opened here are closed by their own
 * scripts, which take down the banners raised with them.
 */
#include "menus/MainMenuScript.h"

#include "menus/BusSelectionGUI.h"
#include "menus/DailyBonusGUI.h"
#include "menus/LevelsManager.h"
#include "menus/MainManager.h"
#include "menus/MenuAds.h"
#include "mission/General.h"
#include "mission/SceneSwitches.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "state/FirstRunDefaults.h"
#include "state/Keys.h"

#include <string>

namespace brindor {

using menuads::Call;
using menuads::IfAllowed;

void MainMenuScript::OnCreated() {
    SetInstance(this);
    engine::Clock().setTargetFrameRate(kTargetFrameRate);
    // The screen never dims or sleeps while the game runs.
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().SetKeepScreenOn(true);
    }
    // The result tells whether a new bonus is due. The flag is only ever raised here, never
    // lowered, so false leaves rewardTime as it stands.
    const bool bonusNew = defaults::AtMainMenuCreation();
    if (bonusNew && dailyRewardScript) {
        dailyRewardScript->rewardTime = true;
    }
}

void MainMenuScript::OnStart() {
    // The code is static and outlives the scene, so one left from an earlier visit to the menu
    // would otherwise still be set.
    RewardedAdCheck = 0;
    // Time scale belongs to the engine's clock, not the scene, so a pause from elsewhere is lifted
    // here.
    engine::Clock().setTimeScale(1);
    // The first-run values, and every mission opened, on every start.
    defaults::AtMainMenuStart();
    MainMenuStartAds();
}

void MainMenuScript::MainMenuStartAds() {
    Call(&AdsManager::RequestRewardBasedVideo); // the player opts into these: always asked for
    IfAllowed(&AdsManager::RequestInterstitialButton);
    if (_dailyBonus) {
        Call(&AdsManager::HideBannerTop);
    } else {
        IfAllowed(&AdsManager::ShowBannerTop);
    }
    // A waiting reward keeps the top banner down. The flag was settled in OnCreated(), before this
    // runs.
    if (dailyRewardScript && dailyRewardScript->rewardTime) {
        Call(&AdsManager::HideBannerTop);
    } else {
        IfAllowed(&AdsManager::ShowBannerTop);
    }
}

// Labels and bars are refilled from the store each frame, so purchases and rewards appear without
// a call to this class.
void MainMenuScript::OnFrame() {
    auto& store = engine::Progress();
    if (CashMainMenuLabel) {
        CashMainMenuLabel->text = std::to_string(store.GetInt(keys::CASH));
    }
    if (FuelSprite) {
        FuelSprite->setFillAmount(store.GetFloat(keys::FUEL));
    }
    if (HealthSprite) {
        HealthSprite->setFillAmount(store.GetFloat(keys::HEALTH));
    }
    // Back from a mission through its main-menu button: straight to the level selection, once.
    if (General::_levelSelection) {
        // Cleared before anything else: the flag is static, and left set it would send the player
        // back to the level selection every frame.
        General::_levelSelection = false;
        switches::Hide(thisPanel);
        switches::Show(levelsPanel);
        switches::SetEnabled(MainManager::Instance()->levelsManager, true);
        Call(&AdsManager::HideBannerTop);
    }
    // 0 is music on, 1 off; anything else leaves the volume as it is.
    if (Music) {
        const float music = store.GetFloat(keys::MUSIC);
        if (music == 0.0f) {
            Music->setVolume(1);
        } else if (music == 1.0f) {
            Music->setVolume(0);
        }
    }
}

// The garage's component sits on the panel's own object, so it is reached through the panel and
// cannot be enabled without it. The 3D set and the bus models are separate objects and come on by
// themselves.
void MainMenuScript::OpenGarage() {
    switches::Show(busGaragePanel);
    if (busGaragePanel) {
        switches::SetEnabled(busGaragePanel->gameObject().GetComponent<BusSelectionGUI>(), true);
    }
    switches::SetActive(busGarage, true);
    switches::SetActive(Buses, true);
}

// Play leads to the garage first, not to a mission; the level selection follows once a bus is
// selected there.
void MainMenuScript::StartButton() {
    OpenGarage();
    switches::Hide(thisPanel);
    Call(&AdsManager::HideBannerTop);
    // One check covers the three shows, so with ads removed the player gets the garage with the
    // top banner down.
    if (menuads::AdsAllowed()) {
        Call(&AdsManager::ShowBannerTop);
        Call(&AdsManager::ShowBannerBottomLeft);
        Call(&AdsManager::ShowInterstitialButton);
    }
}

void MainMenuScript::GarageButton() {
    StartButton();
}

// The top banner makes way for the adaptive one, and is hidden even when ads are no longer
// allowed, in case it was still up from before.
void MainMenuScript::ShowPanelWithBanners(engine::Tween* panel) {
    switches::Show(panel);
    Call(&AdsManager::HideBannerTop);
    if (menuads::AdsAllowed()) {
        Call(&AdsManager::ShowAdaptiveBannerTop);
        Call(&AdsManager::ShowRectanagleBottomLeft);
    }
}

void MainMenuScript::DailyGiftButton() {
    ShowPanelWithBanners(dailyGiftPanel);
}

void MainMenuScript::FreeCashButton() {
    ShowPanelWithBanners(freeCashPanel);
}

void MainMenuScript::SettingsButton() {
    ShowPanelWithBanners(settingPanel);
}

// Leaves the menu's top banner alone, unlike the panels opened through ShowPanelWithBanners();
// PrivacyPolicyScript::CloseButton() accordingly does not bring it back.
void MainMenuScript::PrivacyPolicyButton() {
    switches::Show(privacyPolicyPanel);
    if (menuads::AdsAllowed()) {
        Call(&AdsManager::ShowAdaptiveBannerTop);
        Call(&AdsManager::ShowRectanagleBottomLeft);
        Call(&AdsManager::ShowInterstitialButton);
    }
}

// Only opens the question. The game ends in QuitScript::QuitYesButton().
void MainMenuScript::ExitGame() {
    ShowPanelWithBanners(quitGamePanel);
    IfAllowed(&AdsManager::GameQuit);
}

// Does nothing where no device is present, as do the two link buttons below.
void MainMenuScript::ShareButton() {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().Share(kShareSubject, StorePageLink);
    }
}

void MainMenuScript::RateUsButton() {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().OpenUrl(RateUsLink);
    }
}

void MainMenuScript::MoreGamesButton() {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().OpenUrl(MoreGamesLink);
    }
}

void MainMenuScript::CloseSettingsButton() {
    Call(&AdsManager::HideRectangle);
    switches::Hide(thisPanel);
}

void MainMenuScript::RequestInterstitial() {
    IfAllowed(&AdsManager::RequestInterstitialButton);
}

void MainMenuScript::ShowInterstitial() {
    IfAllowed(&AdsManager::ShowInterstitialButton);
}

} // namespace brindor
