/*
 * Runs a mission from briefing to end screen. OnStart finds the bus, views and lamps, resets the
 * state and opens the briefing; ContinueButton swaps the briefing for the HUD. From then on
 * OnFrame counts down, watches fuel and health, and starts the end screens. The parts talk through
 * flags: gamePlay halts the countdown while true, _gameOver and _gameComplete request an outcome,
 * once lets a single end screen start, and once2 holds back further damage and refuel panels.
 */
#include "mission/General.h"

#include "mission/BusReadings.h"
#include "mission/CheckPointCount.h"
#include "mission/CountdownText.h"
#include "mission/GamePlayScript.h"
#include "mission/MissionTable.h"
#include "mission/ObjectiveManager.h"
#include "mission/PromptVoice.h"
#include "mission/SceneSwitches.h"
#include "mission/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/store/Progress.h"
#include "platform/ui/GroupAlpha.h"
#include "state/Keys.h"

#include <cmath>
#include <cstdio>

namespace brindor {

using namespace switches;

namespace {

constexpr const char* kTimeUpText = "Your Given Time is UP!";
constexpr const char* kLowFuelText = "Your Fuel is Getting Low";
constexpr const char* kDamageText = "The Bus Is Severely Damaged";

// Checkpoint missions: their ring counter starts again at every load.
bool IsCheckpointMission(int mission) {
    switch (mission) {
    case 5:
    case 15:
    case 21:
    case 31:
    case 37:
    case 47:
    case 49:
        return true;
    default:
        return false;
    }
}

// The countdown some missions get instead of their set-up value (mission 13 is given 120 s
// here; the others repeat the set-up table).
float CountdownOverride(int mission) {
    switch (mission) {
    case 7:
        return 410;
    case 12:
        return 300;
    case 13:
        return 120;
    case 14:
        return 500;
    case 15:
        return 360;
    case 16:
        return 500;
    default:
        // Negative means no override; GameplayStart then leaves the countdown as it was.
        return -1;
    }
}

// A panel counts as fully shown when its group alpha is exactly 1.
bool FullyShown(const engine::Tween* panel) {
    if (!panel) {
        return false;
    }
    const auto* group = panel->gameObject().GetComponent<engine::GroupAlpha>();
    return group && group->alpha() == 1.0f;
}

// A missing tag leaves the field untouched, so a reference already set in the scene data survives.
void FindTagged(engine::Scene& scene, const char* tag, engine::GameObject*& field) {
    if (engine::GameObject* found = scene.FindWithTag(tag)) {
        field = found;
    }
}

std::string NoDecimals(float value) {
    const long rounded = std::lround(value);
    return std::to_string(rounded == 0 ? 0 : rounded); // never "-0"
}

} // namespace

void General::OnCreated() {
    SetInstance(this);
    auto& store = engine::Progress();
    // Written only when the key is absent, so a control layout the player has chosen is kept.
    if (!store.HasKey(keys::Control)) {
        store.SetInt(keys::Control, 1);
    }
}

void General::OnStart() {
    engine::Scene& scene = gameObject().scene();
    // 1. The bus: scene data, or the object carrying the bus controller. Without a bus the
    // mission cannot be played and nothing else is set up.
    if (!activePlayerBus) {
        auto* bus = scene.FindObjectOfType<BusReadings>();
        if (!bus) {
            return;
        }
        activePlayerBus = &bus->gameObject();
        // The camera is looked up only along with the bus; scene data that sets activePlayerBus
        // must set activePlayerCamera too, since MainCamera is copied from it next.
        activePlayerCamera = scene.FindWithTag("MainCamera");
    }
    // 2. The views and the bus's lamps, found while they are still switched on.
    MainCamera = activePlayerCamera;
    FindTagged(scene, "C2", SecondryCamera);
    FindTagged(scene, "C3", TertiaryCamera);
    FindTagged(scene, "C4", ReverseCamera);
    FindTagged(scene, "C5", QuaternaryCamera);
    FindTagged(scene, "C6", QuinaryCamera);
    FindTagged(scene, "C7", SenaryCamera);
    FindTagged(scene, "Horn", hornSound);
    FindTagged(scene, "Headlights", Headlights);
    FindTagged(scene, "RightIndicator", RightIndicator);
    FindTagged(scene, "LeftIndicator", LeftIndicator);
    FindTagged(scene, "Smoke", Smoke);
    FindTagged(scene, "Arrow", Arrow);

    // 3. The screen stays awake; normal time and sound.
    if (engine::Device::HasCurrent()) {
        engine::Device::Current().SetKeepScreenOn(true);
    }
    scene.runtime().clock().setTimeScale(1);
    engine::AudioListener::pause = false;

    // 4. Nothing carries over from an earlier visit.
    _fuelRunning = false;
    once2 = false;
    _RightIndicator = false;
    _horn = false;
    _LeftIndicator = false;
    _gameComplete = false;
    _gameOver = false;
    _levelSelection = false;
    _ignitionOn = false;
    engineRunning = false;

    // 5. The briefing: objective up, HUD and controls away, countdown halted.
    SetActive(cfCanvas, false);
    SetEnabled(miniMapCanvas, false);
    Show(ObjectiveContainer);
    gamePlay = true;
    Hide(mainContainer);
    SetActive(touchGuiCamera, false);

    // 6.-7. Lights, lamps, extra views and smoke off.
    HeadlightOfButton();
    Invoke(
        [this] {
            IndicatorDelay();
            CameraOfDelay();
            SmokeDelay();
        },
        0.1f);

    // 8.-10.
    GamePlayTimeTotal();
    GameplayStart();
    // The stored value works as a mute switch: 0 plays the music at full volume, 1 silences it,
    // and anything else leaves the volume alone.
    const float music = engine::Progress().GetFloat(keys::MUSIC);
    if (Music && music == 0.0f) {
        Music->setVolume(1);
    } else if (Music && music == 1.0f) {
        Music->setVolume(0);
    }
}

void General::GamePlayTimeTotal() {
    // Without a matching row TotalGameplayTime keeps its earlier value.
    if (auto row = FindMission(engine::Progress().GetInt(keys::Level))) {
        TotalGameplayTime = row->reference;
    }
}

void General::GameplayStart() {
    // Goes by the layout that is switched on, not by the stored Level. With no layout on, the
    // mission is 0, which matches neither table, so counter and countdown stay as they are.
    const int mission = GamePlayScript::Instance()->ActiveLayoutMission();
    if (IsCheckpointMission(mission)) {
        CheckPointCount::checkPointCounter = 0;
    }
    // Must run after LevelDetails has written the table's countdown, or that would overwrite this
    // one. Mission 13 ends up with 120 s whatever its row says.
    if (const float countdown = CountdownOverride(mission); countdown >= 0) {
        gamePlayTimer = countdown;
    }
}

void General::ContinueButton() {
    if (ObjectiveManager* objective = ObjectiveManager::Instance();
        objective && objective->ObjectiveVoice) {
        objective->ObjectiveVoice->Stop();
    }
    Hide(ObjectiveContainer);
    Show(mainContainer);
    SetEnabled(miniMapCanvas, true);
    gamePlay = true; // the countdown starts with the engine
    // Until then the label shows the time the mission gives.
    if (gamePlayTimerText) {
        // For example, 150 s splits into 2 and 30 and reads "02 : 30".
        const MinutesSeconds split = SplitCountdown(gamePlayTimer);
        gamePlayTimerText->text = CountdownText(split.minutes, split.seconds);
    }
}

void General::OnFrame() {
    ShowSpeed();
    // While the briefing is fully up the countdown is halted anew each frame, whatever else
    // cleared gamePlay.
    if (FullyShown(ObjectiveContainer)) {
        gamePlay = true;
    }
    // Works as a mute switch like MUSIC, but for the whole listener, and is read each frame so a
    // changed setting takes effect at once.
    const int sound = engine::Progress().GetInt(keys::SOUND);
    if (sound == 0) {
        engine::AudioListener::pause = false;
    } else if (sound == 1) {
        engine::AudioListener::pause = true;
    }
    ApplyControlLayout();
    // The order from here on matters: WatchFuel refreshes the bar that the empty-tank check reads,
    // and ConsumeOutcomes comes last so that a time-up raised by RunCountdown is handled in the
    // same frame.
    RunCountdown();
    WatchFuel();
    WatchHealth();
    CheckWreckAndEmptyTank();
    RepairProgress();
    UpdateLampsAndHorn();
    ApplyGrantedRefuel();
    ConsumeOutcomes();
}

void General::ShowSpeed() {
    if (vehicleSpeed) {
        vehicleSpeed->text = NoDecimals(BusReadings::speed);
    }
}

void General::RunCountdown() {
    // Despite its name, gamePlay is true while the countdown stands still.
    if (gamePlay) {
        return; // the label keeps its last text
    }
    gamePlayTimer -= gameObject().scene().runtime().clock().deltaTime();
    const MinutesSeconds split = SplitCountdown(gamePlayTimer);
    minutes = split.minutes;
    seconds = split.seconds;
    // Nothing here halts the timer, so this branch repeats each frame until gamePlay is set; the
    // once flag in ConsumeOutcomes keeps the fail screen from starting again.
    if (gamePlayTimer <= 0) {
        SilenceAlarms();
        _gameOver = true;
        if (failReasonText) {
            failReasonText->text = kTimeUpText;
        }
        // The timer has usually dropped slightly below zero by now; the label must read "00 : 00"
        // and not a negative time.
        minutes = 0;
        seconds = 0;
    }
    if (gamePlayTimerText) {
        gamePlayTimerText->text = CountdownText(minutes, seconds);
    }
}

void General::WatchFuel() {
    if (!fuelBar) {
        return;
    }
    // The bar shows the stored FUEL value, not BusReadings::fuel, and both the warning below and
    // the empty-tank check go by this bar.
    fuelBar->setFillAmount(engine::Progress().GetFloat(keys::FUEL));
    if (fuelBar->fillAmount() <= kWarningLevel) {
        SetEnabled(fuelBarBlink, true);
        // The flag limits the spoken warning to one; the blink, alarm and sign are simply set
        // again each frame while fuel is low.
        if (SoundManager* sounds = SoundManager::Instance();
            sounds && !sounds->_fuelAlreadyPlayed) {
            StartSequence(Announce(kLowFuelText));
            sounds->_fuelAlreadyPlayed = true;
        }
        if (AlarmSound1) {
            AlarmSound1->setVolume(0.5f);
        }
        SetActive(FuelWarning, true);
    } else {
        SetEnabled(fuelBarBlink, false);
        // Stopping the blink may leave the bar at any alpha, so full opacity is restored here.
        fuelBar->setAlpha(1);
        if (AlarmSound1) {
            AlarmSound1->setVolume(0);
        }
        SetActive(FuelWarning, false);
    }
}

// Mirrors WatchFuel, except that it only reads the bar's fill and never sets it.
void General::WatchHealth() {
    if (!healthBar) {
        return;
    }
    if (healthBar->fillAmount() <= kWarningLevel) {
        SetEnabled(healthBarBlink, true);
        if (SoundManager* sounds = SoundManager::Instance();
            sounds && !sounds->_damageAlreadyPlayed) {
            StartSequence(Announce(kDamageText));
            sounds->_damageAlreadyPlayed = true;
        }
        if (AlarmSound2) {
            AlarmSound2->setVolume(0.5f);
        }
        SetActive(DamageWarning, true);
    } else {
        SetEnabled(healthBarBlink, false);
        healthBar->setAlpha(1);
        if (AlarmSound2) {
            AlarmSound2->setVolume(0);
        }
        SetActive(DamageWarning, false);
    }
}

void General::CheckWreckAndEmptyTank() {
    // Once an end screen has started the mission is decided: no panel opens over it.
    if (healthBar && healthBar->fillAmount() <= 0) {
        // WatchFuel and WatchHealth have just turned their alarms up to 0.5 in this same frame, so
        // silence has to be applied after them, and again every frame.
        SilenceAlarms();
        gamePlay = true;
        if (!once2 && !once) {
            OpenDamageSection();
        }
    }
    if (fuelBar && fuelBar->fillAmount() <= 0) {
        SilenceAlarms();
        gamePlay = true;
        BusReadings::fuel = 0;
        if (!once2 && !once) {
            // Raised before the panel opens, so the next frame, with the tank still empty, does
            // not open it a second time.
            once2 = true;
            // Reverse gear is dropped first, so the bus is not left in it behind the panel.
            ResetReverse();
            OpenRefuelSection();
        }
    }
}

void General::ConsumeOutcomes() {
    // Lost first: when both are raised in one frame the fail screen wins.
    if (_gameOver) {
        SilenceAlarms();
        // The first outcome decides the mission. If both flags are up, the fail branch sets once,
        // and the complete branch below then only clears its own flag.
        if (!once) {
            if (GameFailAudio && failSound) {
                GameFailAudio->PlayOneShot(failSound, 1);
            }
            StartSequence(GameOverScreen());
            once = true;
        }
        // Cleared even when no screen was started, so a late request is dropped and not kept for
        // later.
        _gameOver = false;
    }
    if (_gameComplete) {
        SilenceAlarms();
        if (!once) {
            if (GameCompleteAudio && completeSound) {
                GameCompleteAudio->PlayOneShot(completeSound, 1);
            }
            StartSequence(LevelCompleteScreen());
            once = true;
        }
        _gameComplete = false;
    }
}

// The text is held as a bare pointer across the one-frame wait, so callers must pass strings that
// live on, such as the constants above. The sound manager is looked up after the wait, not before
// it.
engine::Sequence General::Announce(const char* text) {
    co_await engine::NextFrame{};
    SoundManager* sounds = SoundManager::Instance();
    if (sounds && sounds->audioSourceTemplate) {
        SpeakPrompt(text, *sounds->audioSourceTemplate);
    }
}

void General::SilenceAlarms() {
    if (AlarmSound1) {
        AlarmSound1->setVolume(0);
    }
    if (AlarmSound2) {
        AlarmSound2->setVolume(0);
    }
}

// The gear is held in two places, the stored key and the live input system; clearing just one
// would leave them disagreeing.
void General::ResetReverse() {
    engine::Progress().SetInt(keys::Reverse, 0);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->setReverseGear(false);
    }
}

void General::HideDrivingControls() {
    SetActive(cfCanvas, false);
    SetActive(steeringControl, false);
    SetActive(touchGuiCamera, false);
    SetEnabled(miniMapCanvas, false);
}

void General::RestoreDrivingControls() {
    // The controls follow the ignition: closing a panel with the engine off brings none of them
    // back.
    SetActive(cfCanvas, _ignitionOn);
    // Only layout 3 has its steering control and touch camera set here; for other layouts both
    // stay as they are.
    if (engine::Progress().GetInt(keys::Control) == 3) {
        SetActive(steeringControl, _ignitionOn);
        SetActive(touchGuiCamera, _ignitionOn);
    }
}

} // namespace brindor
