// The driving-control buttons of the mission HUD: ignition, horn, indicators, headlights, the
// camera ring, the steering modes with their layout, and pause and resume.
#include "mission/AdCalls.h"
#include "mission/General.h"
#include "mission/SceneSwitches.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/DrivingControls.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "platform/ui/RectLayout.h"
#include "state/Keys.h"

#include <array>

namespace brindor {

using namespace switches;

namespace {

// The control mode lives in stored progress rather than in a field: ButtonsControl, TiltControl
// and SteerControl write 1, 2 or 3, and ApplyControlLayout and IgnitionOnButton read it back here.
// A choice thus outlasts the scene.
int StoredControl() {
    return engine::Progress().GetInt(keys::Control);
}

// Puts a control where a marker is: a UI element takes the marker's place in the layout,
// anything else its world position.
void MoveOnto(engine::GameObject* object, const engine::GameObject* marker) {
    if (!object || !marker) {
        return;
    }
    auto* layout = object->GetComponent<engine::RectLayout>();
    const auto* target = marker->GetComponent<engine::RectLayout>();
    // Both sides need a layout for the first branch; if just one has it, the world position is
    // used.
    if (layout && target) {
        layout->anchor = target->anchor;
        layout->pivot = target->pivot;
        layout->offset = target->offset;
    } else {
        object->setPosition(marker->position());
    }
}

} // namespace

// A missing canvas reads as controls off.
bool General::DrivingControlsOn() const {
    return cfCanvas && cfCanvas->activeInHierarchy();
}

void General::IgnitionOnButton() {
    _ignitionOn = true;
    engineRunning = true;
    gamePlay = false; // the countdown runs from now on
    SetActive(ignitionOn, false);
    SetActive(ignitionOf, true);
    SetActive(touchGuiCamera, true);
    SetActive(EngineStart, false);
    // The listener's pause is static: an end screen sets it, and NextButton and RestartButton
    // leave it set, so the ignition clears it to let the engine be heard.
    engine::AudioListener::pause = false;
    SetActive(Smoke, true);
    SetActive(cfCanvas, true);
    if (StoredControl() == 3) {
        SetActive(steeringControl, true);
        SetActive(touchGuiCamera, true);
    }
    SetEnabled(miniMapCanvas, true);
}

void General::IgnitionOfButton() {
    // The engine is off but the mission goes on: the countdown keeps running.
    engineRunning = false;
    SetActive(ignitionOn, true);
    SetActive(ignitionOf, false);
    // Hiding this canvas also makes DrivingControlsOn false, which is what stops driving input
    // while the engine is off.
    SetActive(cfCanvas, false);
    SetActive(Smoke, false);
    SetActive(steeringControl, false);
    SetActive(touchGuiCamera, false);
    SetEnabled(miniMapCanvas, false);
}

// Stopping the engine counts as winning. This raises the flag and nothing more; ConsumeOutcomes
// turns it into the end of the mission.
void General::EngineStopButton() {
    _gameComplete = true;
}

// The horn buttons just set a flag; UpdateLampsAndHorn applies it to the sound.
void General::HornOn() {
    _horn = true;
}

void General::HornOf() {
    _horn = false;
}

// Toggles its own side and clears the other, so both are never left on. With the left one on, a
// press gives right on, left off; a second press leaves both off.
void General::RightIndicatorOnOfButton() {
    _RightIndicator = !_RightIndicator;
    _LeftIndicator = false;
}

void General::LeftIndicatorOnOfButton() {
    _LeftIndicator = !_LeftIndicator;
    _RightIndicator = false;
}

// Unlike the indicators, the headlights have no flag: the active objects are the state.
void General::HeadlightOnButton() {
    SetActive(HeadlightOn, true);
    SetActive(HeadlightOf, false);
    SetActive(Headlights, true);
}

void General::HeadlightOfButton() {
    SetActive(HeadlightOn, false);
    SetActive(HeadlightOf, true);
    SetActive(Headlights, false);
}

// Does nothing when no view of the ring is active.
void General::CameraSwitchButton() {
    const std::array<engine::GameObject*, 6> ring{MainCamera,       SecondryCamera, TertiaryCamera,
                                                  QuaternaryCamera, QuinaryCamera,  SenaryCamera};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!IsActive(ring[i])) {
            continue;
        }
        // The next view of the ring that the scene has; views it lacks are passed over.
        for (std::size_t step = 1; step < ring.size(); ++step) {
            // The modulo wraps the ring: from index 4 with the sixth view missing, step 2 gives (4
            // + 2) % 6 = 0, the main camera.
            if (engine::GameObject* next = ring[(i + step) % ring.size()]) {
                next->SetActive(true);
                ring[i]->SetActive(false);
                // The repair workshop switches this camera off and later on again, so it must
                // follow the view in use.
                activePlayerCamera = next;
                return;
            }
        }
        // The active view is the sole one the scene has, so it stays on.
        return;
    }
}

void General::ButtonsControl() {
    engine::Progress().SetInt(keys::Control, 1);
}

void General::TiltControl() {
    engine::Progress().SetInt(keys::Control, 2);
}

void General::SteerControl() {
    engine::Progress().SetInt(keys::Control, 3);
}

void General::ApplyControlLayout() {
    struct Layout {
        bool buttonControl, wheel, steeringButtons;
        engine::GameObject* brakeAt;
        engine::GameObject* litFace;
    };
    const int mode = StoredControl();
    Layout l{};
    switch (mode) {
    case 1:
        l = {true, false, true, brakeButtonPosition, PressedSpriteButtonControl};
        break;
    case 2:
        // Tilt needs no steering buttons, so the brake takes the left button's place.
        l = {false, false, false, leftButtonPosition, PressedSpriteTiltControl};
        break;
    case 3:
        l = {false, true, true, brakeButtonPosition, PressedSpriteSteeringControl};
        break;
    default:
        return; // an unknown mode changes nothing
    }
    SetActive(ButtonControl, l.buttonControl);
    SetActive(steeringControl, l.wheel);
    SetActive(leftButton, l.steeringButtons);
    SetActive(rightButton, l.steeringButtons);
    MoveOnto(brakeButton, l.brakeAt);
    for (engine::GameObject* face :
         {PressedSpriteButtonControl, PressedSpriteTiltControl, PressedSpriteSteeringControl}) {
        SetActive(face, face == l.litFace);
    }
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        // The cast relies on the enum sharing the stored numbers; the default case above lets just
        // 1 to 3 through.
        input->setControlMode(static_cast<engine::ControlMode>(mode));
    }
}

void General::UpdateLampsAndHorn() {
    if (hornSound) {
        // The source component is switched, not its object, and follows the flag on every call.
        SetEnabled(hornSound->GetComponent<engine::AudioSource>(), _horn);
    }
    // The right indicator wins when both are set.
    if (_RightIndicator) {
        SetActive(RightIndicator, true);
        SetActive(RightIndicatorOn, true);
        // Clearing the flag as well keeps the left side from coming back when the right one is
        // switched off.
        _LeftIndicator = false;
        SetActive(LeftIndicator, false);
        SetActive(LeftIndicatorOn, false);
        return;
    }
    SetActive(RightIndicator, false);
    SetActive(RightIndicatorOn, false);
    SetActive(LeftIndicator, _LeftIndicator);
    SetActive(LeftIndicatorOn, _LeftIndicator);
}

void General::PauseButton() {
    // Sequences waiting on game seconds stand still too.
    gameObject().scene().runtime().clock().setTimeScale(0);
    _fuelRunning = true;
    engine::AudioListener::pause = true;
    ResetReverse();
    Hide(mainPanel);
    Hide(mainContainer);
    Show(pausePanel);
    HideDrivingControls();
    adcalls::ShowBannersAnd(&AdsManager::GamePause);
}

void General::ResumeButton() {
    gameObject().scene().runtime().clock().setTimeScale(1);
    _fuelRunning = false;
    engine::AudioListener::pause = false;
    Hide(pausePanel);
    Show(mainPanel);
    Show(mainContainer);
    SetEnabled(miniMapCanvas, true);
    // Goes by the engine state, so resuming with the engine off does not bring back the controls.
    RestoreDrivingControls();
    adcalls::HideBanners();
}

// The flags stay as they are, so UpdateLampsAndHorn lights a side again if it is still set.
void General::IndicatorDelay() {
    SetActive(RightIndicator, false);
    SetActive(LeftIndicator, false);
}

// Covers the reverse view, which is outside the switching ring, and leaves the main camera alone.
void General::CameraOfDelay() {
    for (engine::GameObject* view : {SecondryCamera, TertiaryCamera, ReverseCamera,
                                     QuaternaryCamera, QuinaryCamera, SenaryCamera}) {
        SetActive(view, false);
    }
}

void General::SmokeDelay() {
    SetActive(Smoke, false);
}

} // namespace brindor
