// The end of a mission: the fail and complete screens, the reward and the unlock, and the
// buttons that leave them for the next mission, a restart or the main menu.
#include "mission/AdCalls.h"
#include "mission/BusReadings.h"
#include "mission/CheckPointCount.h"
#include "mission/CountdownText.h"
#include "mission/GamePlayScript.h"
#include "mission/General.h"
#include "mission/LoadingTarget.h"
#include "mission/MissionTable.h"
#include "mission/SceneSwitches.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Device.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "state/Cash.h"
#include "state/Keys.h"

#include <algorithm>
#include <cmath>

namespace brindor {

using namespace switches;

namespace {

constexpr const char* kNoFuelToast = "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!";
constexpr int kGamePlayScene = 2;
constexpr int kMainMenuScene = 1;
constexpr int kLoadingToMission = 3;
constexpr int kLoadingToMenu = 4;

bool IsMission(int n) {
    return n >= 1 && n <= kMissionCount;
}

// The first five missions are always played with a full tank.
bool AlwaysFullTank(int n) {
    return n >= 1 && n <= 5;
}

void SetText(engine::Label* label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

// The stored fractions as the end screens present them: litres of the 100-litre tank and the
// bus's condition in percent, within 0-100 (a refuel past full or a wreck's last blow can
// leave the stored values outside; they stay as they are).
std::string FuelText(float fuel) {
    return std::to_string(std::lround(std::clamp(fuel, 0.0f, 1.0f) * 100)) + " L";
}
std::string HealthText(float health) {
    return std::to_string(std::lround(std::clamp(health, 0.0f, 1.0f) * 100)) + "%";
}

void Toast(const char* text) {
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().ShowToast(text);
    }
}

} // namespace

std::string General::BeginEndScreen() {
    engine::AudioListener::pause = true;
    // The reference time minus the seconds left. A mission whose countdown starts above its
    // reference time can be finished with more left than the reference: that reads 00 : 00,
    // not a negative time.
    TimeLeft = std::max(TotalGameplayTime - gamePlayTimer, 0.0f);
    const MinutesSeconds split = SplitCountdown(TimeLeft);
    MinutesLeft = split.minutes;
    SecondsLeft = split.seconds;
    ResetReverse();
    Hide(mainPanel);
    HideDrivingControls();
    return CountdownText(MinutesLeft, SecondsLeft);
}

engine::Sequence General::GameOverScreen() {
    endScreen = EndScreen::Fail;
    const std::string time = BeginEndScreen();
    co_await engine::RealSeconds{0.5f};
    co_await engine::GameSeconds{1.5f};
    Hide(mainPanel);
    Hide(mainContainer);
    Show(overPanel);
    auto& store = engine::Progress();
    SetText(earningsOnCompleteLabel, "0");
    SetText(fuelOnOver, FuelText(store.GetFloat(keys::FUEL)));
    SetText(damageOnOver, HealthText(store.GetFloat(keys::HEALTH)));
    SetText(TimeLeftOnFailText, time);
    adcalls::ShowBannersAnd(&AdsManager::GameComplete);
    gameObject().scene().runtime().clock().setTimeScale(0); // the scene stands still behind it
}

engine::Sequence General::LevelCompleteScreen() {
    endScreen = EndScreen::Complete;
    const std::string time = BeginEndScreen();
    StartSequence(LevelUnlockComplete());
    co_await engine::RealSeconds{0.5f};
    co_await engine::GameSeconds{2.5f};
    Hide(mainPanel);
    Hide(mainContainer);
    Show(completePanel);
    auto& store = engine::Progress();
    SetText(fuelOnComplete, FuelText(store.GetFloat(keys::FUEL)));
    SetText(damageOnComplete, HealthText(store.GetFloat(keys::HEALTH)));
    SetText(TimeLeftOnCompleteText, time);
    _gameComplete = false;
    adcalls::ShowBannersAnd(&AdsManager::GameComplete);
}

engine::Sequence General::LevelUnlockComplete() {
    co_await engine::NextFrame{};
    auto& store = engine::Progress();
    const int n = store.GetInt(keys::Level);
    if (!IsMission(n)) {
        co_return;
    }
    if (!rewardGiven) {
        const int reward = n <= int(Score.size()) ? Score[n - 1] : 0;
        SetText(earningsOnCompleteLabel, std::to_string(reward));
        AddCash(reward);
        rewardGiven = true;
    }
    store.SetInt(keys::MissionCompleteKey(n), 1);
    store.SetInt(keys::MissionWonKey(n), 1);
}

void General::ScoreMultiplier() {
    auto& store = engine::Progress();
    const int n = store.GetInt(keys::Level);
    // The reward was paid once when the mission completed: the bonus brings it to double.
    const int base = IsMission(n) && n <= int(Score.size()) ? Score[n - 1] : 0;
    const int doubled = CashPlus(base, base);
    AddCash(base);
    SetActive(videoButtonOnComplete, false);
    SetText(earningsOnCompleteLabel, std::to_string(doubled));
    SetActive(TextAfterVideo, true);
}

void General::NextButton() {
    gamePlay = true;
    auto& store = engine::Progress();
    const int n = store.GetInt(keys::Level);
    if (AlwaysFullTank(n)) {
        BusReadings::fuel = 1.0f;
        NextLevelLoadFunc();
    } else if (store.GetFloat(keys::FUEL) > 0) {
        if (n == kMissionCount) {
            MainMenuButton();
        } else {
            NextLevelLoadFunc();
        }
    } else {
        Toast(kNoFuelToast);
    }
    adcalls::HideBanners();
}

void General::NextLevelLoadFunc() {
    auto& store = engine::Progress();
    store.SetInt(keys::Level, store.GetInt(keys::Level) + 1);
    LoadingTarget::LevelToLoad = kGamePlayScene;
    engine::Scenes().LoadScene(kLoadingToMission);
}

void General::RestartButton() {
    gamePlay = true;
    switch (GamePlayScript::Instance()->ActiveLayoutMission()) {
    case 5:
    case 15:
    case 21:
    case 31:
        CheckPointCount::checkPointCounter = 0;
        break;
    default:
        break;
    }
    once2 = false;
    auto& store = engine::Progress();
    if (AlwaysFullTank(store.GetInt(keys::Level))) {
        BusReadings::fuel = 1.0f;
        RestartLevelLoadFunc();
    } else if (store.GetFloat(keys::FUEL) > 0) {
        RestartLevelLoadFunc();
    } else {
        Toast(kNoFuelToast);
    }
    adcalls::HideBanners();
}

void General::RestartLevelLoadFunc() {
    StartSequence(RestartRoutine());
    LoadingTarget::LevelToLoad = kGamePlayScene;
    engine::Scenes().LoadScene(kLoadingToMission);
}

engine::Sequence General::RestartRoutine() {
    co_await engine::NextFrame{};
    // Still here: the scene switch has not happened yet. The mission to reload is the one
    // whose layout is on.
    if (const int mission = GamePlayScript::Instance()->ActiveLayoutMission(); mission != 0) {
        engine::Progress().SetInt(keys::Level, mission);
    }
}

void General::MainMenuButton() {
    engine::AudioListener::pause = false;
    _levelSelection = true; // the menu opens on level selection
    LoadingTarget::LevelToLoad = kMainMenuScene;
    engine::Scenes().LoadScene(kLoadingToMenu);
    adcalls::HideBanners();
    if (!adcalls::AdsRemoved()) {
        if (AdsManager* ads = AdsManager::Instance()) {
            ads->ShowInterstitialButton();
        }
    }
}

} // namespace brindor
