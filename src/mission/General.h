#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Singleton.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

#include <array>
#include <string>
#include <vector>

namespace brindor {

// The hub of a mission in progress: the HUD, the countdown, the fuel and damage watch, the
// outcome flags every route object reports through, the driving-control buttons, the end
// screens and the refuel and repair panel. One per gameplay scene; the scene builder fills
// its references.
//
// Conventions: a "panel" field is the panel's show tween (shown = played forward, hidden =
// played backward); a plain object field is switched on and off as a scene object; a bar is
// a sprite whose fill amount is set.
class General : public engine::Component, public engine::Singleton<General> {
public:
    // --- class-wide values -------------------------------------------------------------
    static inline bool _gameOver = false;       // a route object reports the mission lost
    static inline bool _gameComplete = false;   // a route object reports the mission won
    static inline bool once2 = false;           // the damage / refuel panel opened once
    static inline bool _levelSelection = false; // return straight to level selection

    // --- mission state ------------------------------------------------------------------
    bool gamePlay = true; // true while the countdown is halted
    float gamePlayTimer = 0;
    float minutes = 0, seconds = 0;
    float TotalGameplayTime = 0;
    float TimeLeft = 0, MinutesLeft = 0, SecondsLeft = 0;
    bool once = false; // an end screen has been started
    // Which end screen this load started (for run reports; no rule reads it).
    enum class EndScreen { None, Complete, Fail };
    EndScreen endScreen = EndScreen::None;
    bool rewardGiven = false;  // the completion reward has been paid
    bool _fuelRunning = false; // the game is paused: no fuel burns
    bool _ignitionOn = false;
    bool engineRunning = false; // the ignition is on now (switching off leaves _ignitionOn)
    bool _horn = false, _LeftIndicator = false, _RightIndicator = false;
    bool _fillFuel = false; // a refuel has been granted; applied next frame
    bool _aboutToRepair = false, _isRepairing = false;
    float repairingTimer = 0;
    std::vector<int> Score; // cash reward per mission, index = mission - 1

    // --- bus and cameras ----------------------------------------------------------------
    engine::GameObject* activePlayerBus = nullptr;
    engine::GameObject* activePlayerCamera = nullptr;
    engine::GameObject* MainCamera = nullptr;
    engine::GameObject* SecondryCamera = nullptr;
    engine::GameObject* TertiaryCamera = nullptr;
    engine::GameObject* QuaternaryCamera = nullptr;
    engine::GameObject* QuinaryCamera = nullptr;
    engine::GameObject* SenaryCamera = nullptr;
    engine::GameObject* ReverseCamera = nullptr;
    engine::GameObject* BusGarage = nullptr;
    engine::GameObject* BusGarageCamera = nullptr;

    // --- HUD roots ----------------------------------------------------------------------
    engine::GameObject* cfCanvas = nullptr;       // on-screen driving controls
    engine::Component* miniMapCanvas = nullptr;   // enabled / disabled
    engine::GameObject* touchGuiCamera = nullptr; // the steering wheel's view
    engine::Tween* ObjectiveContainer = nullptr;  // the briefing panel (alpha tween)
    engine::Tween* mainContainer = nullptr;
    engine::Tween* mainPanel = nullptr;

    // --- HUD readouts -------------------------------------------------------------------
    engine::Label* vehicleSpeed = nullptr;
    engine::Label* gamePlayTimerText = nullptr;
    engine::Sprite* fuelBar = nullptr;
    engine::Tween* fuelBarBlink = nullptr;
    engine::Sprite* healthBar = nullptr;
    engine::Tween* healthBarBlink = nullptr;
    engine::GameObject* FuelWarning = nullptr;
    engine::GameObject* DamageWarning = nullptr;
    engine::GameObject* TimeWarning = nullptr;
    engine::Tween* SpeedPanel = nullptr;
    engine::Tween* AlertOrCautionPanel = nullptr;
    engine::Label* AlertOrCautionLabel = nullptr;
    engine::GameObject* parkYourBusSprite = nullptr;
    engine::GameObject* PickAndDropPassengerSprite = nullptr;
    engine::Label* PickAndDropPassengerLabel = nullptr;
    engine::GameObject* fadeSprite = nullptr;
    engine::GameObject* Arrow = nullptr;
    engine::Label* ObjectiveText = nullptr;

    // --- end screens --------------------------------------------------------------------
    engine::Tween* pausePanel = nullptr;
    engine::Tween* completePanel = nullptr;
    engine::Tween* overPanel = nullptr;
    engine::Label* earningsOnCompleteLabel = nullptr;
    engine::Label* fuelOnComplete = nullptr;
    engine::Label* damageOnComplete = nullptr;
    engine::Label* timeOnComplete = nullptr;
    engine::Label* fuelOnOver = nullptr;
    engine::Label* damageOnOver = nullptr;
    engine::Label* timeOnOver = nullptr;
    engine::Label* TimeLeftOnCompleteText = nullptr;
    engine::Label* TimeLeftOnFailText = nullptr;
    engine::Label* failReasonText = nullptr;
    engine::GameObject* videoButtonOnComplete = nullptr;
    engine::GameObject* TextAfterVideo = nullptr;

    // --- sounds -------------------------------------------------------------------------
    engine::ClipRef completeSound, failSound;
    engine::AudioSource* GameCompleteAudio = nullptr;
    engine::AudioSource* GameFailAudio = nullptr;
    engine::AudioSource* AlarmSound1 = nullptr; // low fuel
    engine::AudioSource* AlarmSound2 = nullptr; // damage
    engine::AudioSource* AlarmSound3 = nullptr;
    engine::AudioSource* Music = nullptr;

    // --- driving controls ---------------------------------------------------------------
    engine::GameObject* ignitionOn = nullptr; // ignition button, engine-off face
    engine::GameObject* ignitionOf = nullptr; // ignition button, engine-on face
    engine::GameObject* EngineStart = nullptr;
    engine::GameObject* EngineStop = nullptr;
    engine::GameObject* hornSound = nullptr; // carries the horn's looping source
    engine::GameObject* Headlights = nullptr;
    engine::GameObject* HeadlightOn = nullptr;
    engine::GameObject* HeadlightOf = nullptr;
    engine::GameObject* RightIndicatorOn = nullptr;
    engine::GameObject* RightIndicatorOf = nullptr;
    engine::GameObject* LeftIndicatorOn = nullptr;
    engine::GameObject* LeftIndicatorOf = nullptr;
    engine::GameObject* RightIndicator = nullptr;
    engine::GameObject* LeftIndicator = nullptr;
    engine::GameObject* Smoke = nullptr;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    engine::GameObject* brakeButton = nullptr;
    engine::GameObject* leftButtonPosition = nullptr;
    engine::GameObject* brakeButtonPosition = nullptr;
    engine::GameObject* ButtonControl = nullptr;
    engine::GameObject* steeringControl = nullptr;
    engine::GameObject* SimpleSpriteButtonControl = nullptr;
    engine::GameObject* PressedSpriteButtonControl = nullptr;
    engine::GameObject* SimpleSpriteTiltControl = nullptr;
    engine::GameObject* PressedSpriteTiltControl = nullptr;
    engine::GameObject* SimpleSpriteSteeringControl = nullptr;
    engine::GameObject* PressedSpriteSteeringControl = nullptr;

    // --- fuel and repair ----------------------------------------------------------------
    engine::Tween* BusRepairOrFillPanel = nullptr;
    engine::Tween* DamageContainer = nullptr;
    engine::Tween* FuelContainer = nullptr;
    engine::GameObject* FillFuelWithCashButton = nullptr;
    engine::Tween* DamageRepairContainer = nullptr;
    engine::Tween* CongratulationsContainer = nullptr;
    engine::Tween* RewardedAdFailContainer = nullptr;
    engine::Sprite* BusRepairBar = nullptr;
    std::array<engine::GameObject*, 6> DamagedBus{};

    // --- engine callbacks ---------------------------------------------------------------
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    // --- briefing -----------------------------------------------------------------------
    void ContinueButton();
    void GamePlayTimeTotal();
    void GameplayStart();

    // --- driving controls and HUD buttons ------------------------------------------------
    void IgnitionOnButton();
    void IgnitionOfButton();
    void EngineStopButton();
    void HornOn();
    void HornOf();
    void RightIndicatorOnOfButton();
    void LeftIndicatorOnOfButton();
    void HeadlightOnButton();
    void HeadlightOfButton();
    void CameraSwitchButton();
    void ButtonsControl();
    void TiltControl();
    void SteerControl();
    void PauseButton();
    void ResumeButton();
    void IndicatorDelay();
    void CameraOfDelay();
    void SmokeDelay();

    // --- end of the level ---------------------------------------------------------------
    engine::Sequence GameOverScreen();
    engine::Sequence LevelCompleteScreen();
    engine::Sequence LevelUnlockComplete();
    void ScoreMultiplier();
    void NextButton();
    void RestartButton();
    void MainMenuButton();
    void NextLevelLoadFunc();
    void RestartLevelLoadFunc();
    engine::Sequence RestartRoutine();

    // --- fuel and repair ----------------------------------------------------------------
    void FuelBarButton();
    void FillFuelButton();
    void CloseFuelRefillPanel();
    void RepairBusButton();
    void CloseDamageRepairPanel();
    void CloseCongratulationsRepairButton();
    void FillFuel();    // hook: a free refuel, applied next frame
    void GrantRepair(); // hook: a free repair (the damaged model on, the workshop next frame)
    // The driving controls are on screen: only then does the bus take driving input.
    bool DrivingControlsOn() const;
    // The damaged model of the player's bus for the workshop, or null.
    engine::GameObject* DamagedModel() const;

    // The refuel price and amount, and the repair price and time.
    static constexpr int kRefuelPrice = 1000;
    static constexpr float kRefuelAmount = 0.25f;
    static constexpr int kRepairPrice = 1000;
    static constexpr float kRepairSeconds = 5;
    // Fuel and health at or below this blink and sound their alarm.
    static constexpr float kWarningLevel = 0.4f;

private:
    // The steps of OnFrame, in the order it takes them (after the speed readout it also sets
    // the play flag once the objective is up, and applies the sound setting).
    void ShowSpeed();                            // the speed readout
    void ApplyControlLayout();                   // the steering controls of the chosen control mode
    void RunCountdown();                         // the countdown, and time up ends the mission
    void WatchFuel();                            // the fuel bar, its alarm and the low-fuel warning
    void WatchHealth();                          // the damage bar, its alarm and the damage warning
    void CheckWreckAndEmptyTank();               // a wrecked bus or an empty tank opens its panel
    void RepairProgress();                       // the five-second workshop repair
    void UpdateLampsAndHorn();                   // the lamp, indicator and horn buttons
    void ApplyGrantedRefuel();                   // a refuel a video granted
    void ConsumeOutcomes();                      // the won and lost flags end the mission once
    engine::Sequence Announce(const char* text); // one frame's wait, then the voice

    void OpenRefuelSection();
    void OpenDamageSection();
    // Shows the driving controls again after a panel, as the engine state says.
    void RestoreDrivingControls();
    // Takes the driving controls and the minimap away (panels, pause, end screens).
    void HideDrivingControls();
    void SilenceAlarms();
    // Out of reverse gear whenever the HUD is taken away (pause, panels, end screens).
    void ResetReverse();
    // The first step both end screens share; returns the time text they show.
    std::string BeginEndScreen();
};

} // namespace brindor
