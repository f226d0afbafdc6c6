#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Singleton.h"

#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Label;
class Sprite;
class Tween;
} // namespace engine

namespace brindor {

class DailyBonusGUI;

// The hub of the main menu (scene 1): shows cash, fuel and health, opens the other panels and
// decides which banner is up while each is open. At creation it sets the frame-rate and sleep
// policy and the first-run values; at start it opens every mission and places the start-up
// adverts. Panels are shown by playing their show tween forward and hidden by playing it
// backward; any of them may be missing from a scene.
class MainMenuScript : public engine::Component, public engine::Singleton<MainMenuScript> {
public:
    // The reward code of the next rewarded video; cleared at every menu start.
    static inline int RewardedAdCheck = 0;
    static constexpr int kTargetFrameRate = 30;

    DailyBonusGUI* dailyRewardScript = nullptr;
    std::string RateUsLink;
    std::string MoreGamesLink;
    std::string StorePageLink; // what the share button sends

    engine::Tween* thisPanel = nullptr;
    engine::Tween* privacyPolicyPanel = nullptr;
    engine::Tween* dailyGiftPanel = nullptr;
    engine::Tween* quitGamePanel = nullptr;
    engine::Tween* dailyBonusPanel = nullptr;
    engine::Tween* settingPanel = nullptr;
    engine::Tween* freeCashPanel = nullptr;
    engine::Tween* levelsPanel = nullptr;
    engine::Tween* busGaragePanel = nullptr;

    engine::Label* CashMainMenuLabel = nullptr;
    engine::Sprite* FuelSprite = nullptr;
    engine::Sprite* HealthSprite = nullptr;

    engine::GameObject* busGarage = nullptr; // the garage's 3D set, on while the garage is open
    engine::GameObject* Buses = nullptr;     // the row of bus models, likewise
    bool _dailyBonus = false;                // the start-up adverts take the top banner down
    engine::AudioSource* Music = nullptr;

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    // Button handlers.
    void StartButton();
    void GarageButton();
    void DailyGiftButton();
    void FreeCashButton();
    void SettingsButton();
    void PrivacyPolicyButton();
    void ExitGame();
    void ShareButton();
    void RateUsButton();
    void MoreGamesButton();
    void CloseSettingsButton();
    void RequestInterstitial();
    void ShowInterstitial();

    // The garage's panel, set and row of buses come up in place of the menu panel.
    void OpenGarage();
    // The start-up adverts: the rewarded video and the button interstitial asked for, the top
    // banner up unless the daily bonus waits or ads are removed.
    void MainMenuStartAds();

    static constexpr const char* kShareSubject = "Brindor";

private:
    // A panel shown over the menu with the adaptive banner and the rectangle around it.
    void ShowPanelWithBanners(engine::Tween* panel);
};

} // namespace brindor
