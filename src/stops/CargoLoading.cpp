/*
 * Runs the loading bay as a chain of per-frame steps: ParkingStep fills a timer and sets _isFaded,
 * FadeStep runs out its own timer and sets LoadedFlag, and LoadingStep counts the load and calls
 * CompleteLoading, which sets loadingDone_ and so shuts off all four steps. Calling them in that
 * order lets each stage begin in the frame the one before it ends. A subclass supplies
 * _isParkedLoading from its triggers and calls ResetLoading when it becomes active. UnloadingStep
 * is a free function that keeps its state in the caller.
 */
#include "stops/CargoLoading.h"

#include "mission/General.h"
#include "platform/animation/Animator.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "stops/BusHold.h"
#include "stops/Guidance.h"
#include "stops/StopTags.h"

namespace brindor {

namespace {

float FrameTime() {
    return engine::FrameClock::Current().deltaTime();
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

void SetFill(engine::Sprite* bar, float fill) {
    if (bar) {
        bar->setFillAmount(fill);
    }
}

engine::Tween* FadeTween(engine::GameObject* sprite) {
    return sprite ? sprite->GetComponent<engine::Tween>() : nullptr;
}

} // namespace

void SetForkliftWorking(engine::GameObject* forklift, bool working) {
    if (auto* a = forklift ? forklift->GetComponent<engine::Animator>() : nullptr) {
        a->setEnabled(working);
    }
}

// LoadedFlag refers to a static in the subclasses, so it outlives a bay; left set, the next bay
// would go straight into loading. The parking and loading timers and loadingDone_ are not reset,
// so a finished bay stays finished.
void CargoLoading::ResetLoading() {
    _isParkedLoading = false;
    LoadedFlag() = false;
    FadeTimer = kFadeSeconds;
    _isFaded = false;
    SetForkliftWorking(ForkLifter, false);
}

void CargoLoading::FindLidIfMissing(bool byTag) {
    if (byTag && (!BusLid || BusLid->destroyed())) {
        BusLid = gameObject().scene().FindWithTag(stop_tags::kLid);
    }
}

void CargoLoading::ParkingStep() {
    if (!_isParkedLoading || loadingDone_) {
        return;
    }
    SetActive(EffectOfLoading, false);
    SetActive(ParkingSprite, true);
    ParkingOneTimer += FrameTime();
    SetFill(ParkingBar, ParkingOneTimer / kParkSeconds);
    if (ParkingOneTimer >= kParkSeconds) {
        SetActive(ParkingSprite, false);
        SetFill(ParkingBar, 0);
        bus_hold::HideDrivingControls();
        _isFaded = true;
        // The timer keeps running past 5 s while the bus is parked, so this block repeats each
        // frame until loading is done; frozen_ limits the freeze to once.
        if (!frozen_) {
            frozen_ = true;
            bus_hold::FreezeBus(); // kept in the bay until the cargo is aboard
        }
    }
}

void CargoLoading::FadeStep() {
    if (!_isFaded || loadingDone_) {
        return;
    }
    engine::Tween* tween = FadeTween(FadeSprite);
    if (FadeTimer > 0) {
        FadeTimer -= FrameTime();
        SetActive(FadeSprite, true);
        if (!once) {
            if (tween) {
                tween->PlayForward();
            }
            once = true;
        }
    }
    // Not an else: with 0.01 s left and a 0.02 s frame, the timer falls to -0.01 and the fade ends
    // in this same frame.
    if (FadeTimer <= 0) {
        SetActive(FadeSprite, false);
        if (once) {
            if (tween) {
                tween->setEnabled(false);
                tween->PlayBackward();
            }
            once = false;
        }
        LoadedFlag() = true;
    }
}

void CargoLoading::LoadingStep() {
    if (!LoadedFlag() || loadingDone_) {
        return;
    }
    SetActive(LoadingSprite, true);
    if (BusLid) {
        BusLid->setLocalEulerAngles({0, 0, kLidOpenDegrees});
    }
    if (!loadingBegun_) {
        loadingBegun_ = true;
        StartSequence(AnimDelay());
    }
    LoadingTimer += FrameTime();
    SetFill(LoadingBar, LoadingTimer / kLoadSeconds);
    if (LoadingTimer >= kLoadSeconds) {
        CompleteLoading();
    }
}

void CargoLoading::CompleteLoading() {
    // Also read by AnimDelay, so a late wake-up cannot start the forklift again after it is
    // stopped below.
    loadingDone_ = true;
    SetActive(LoadingSprite, false);
    SetActive(LoadingPlace, false);
    if (LoadingPlace) {
        MoveGuidanceOnFrom(*LoadingPlace);
    }
    SetActive(EffectOfUnLoading, true);
    SetActive(UnLoadingPlace, true);
    if (BusLid) {
        BusLid->setLocalEulerAngles({0, 0, 0});
    }
    SetForkliftWorking(ForkLifter, false);
    StartSequence(PlayAlert());
    bus_hold::ShowDrivingControls();
    if (MinimapIconLoading) {
        MinimapIconLoading->Hide();
    }
    if (MinimapIconUnLoading) {
        MinimapIconUnLoading->Show();
    }
    if (frozen_) {
        bus_hold::ReleaseBus();
    }
    OnLoadingComplete();
}

// Time drains at the rate it was gained, but the bar has another scale: after 3 s of parking it
// showed 3/5 = 0.6, and draining starts near 3/3 = 1. Clamping at 0 keeps idle frames from
// building up a debt that the next parking would have to make up.
void CargoLoading::DrainStep() {
    if (_isParkedLoading || loadingDone_) {
        return;
    }
    SetActive(EffectOfLoading, true);
    ParkingOneTimer -= FrameTime();
    SetFill(ParkingBar, ParkingOneTimer / kDrainDivisor);
    if (ParkingOneTimer <= 0) {
        ParkingOneTimer = 0;
        SetActive(ParkingSprite, false);
    }
}

engine::Sequence CargoLoading::PlayAlert() {
    co_await engine::NextFrame{};
    engine::FrameClock& clock = gameObject().scene().runtime().clock();
    General* g = General::Instance();
    clock.setTimeScale(0.5f);
    if (g && g->AlertOrCautionPanel) {
        g->AlertOrCautionPanel->PlayForward();
    }
    if (g && g->AlertOrCautionLabel) {
        g->AlertOrCautionLabel->text = kAlertText;
    }
    co_await engine::GameSeconds{1};
    clock.setTimeScale(1);
    // Fetched again because the manager may have changed or gone during the wait.
    g = General::Instance();
    if (g && g->AlertOrCautionPanel) {
        g->AlertOrCautionPanel->PlayBackward();
    }
    if (g && g->AlertOrCautionLabel) {
        g->AlertOrCautionLabel->text.clear();
    }
}

engine::Sequence CargoLoading::AnimDelay() {
    co_await engine::GameSeconds{kForkliftAfter};
    if (!loadingDone_) {
        SetForkliftWorking(ForkLifter, true);
    }
}

// Until done, each call adds to the caller's timer and hides the controls again; once 5 s are
// reached, done stops further calls from showing the sprite or setting _gameComplete again.
void UnloadingStep(float& parkingTwoTimer, engine::GameObject* parkingSprite,
                   engine::Sprite* parkingBar, engine::GameObject* effectOfUnLoading,
                   engine::GameObject* unLoadingPlace, bool& done) {
    if (done) {
        return;
    }
    SetActive(effectOfUnLoading, false);
    SetActive(parkingSprite, true);
    bus_hold::HideDrivingControls();
    parkingTwoTimer += FrameTime();
    SetFill(parkingBar, parkingTwoTimer / CargoLoading::kParkSeconds);
    if (parkingTwoTimer >= CargoLoading::kParkSeconds) {
        SetActive(parkingSprite, false);
        SetActive(unLoadingPlace, false);
        done = true;
        General::_gameComplete = true;
    }
}

} // namespace brindor
