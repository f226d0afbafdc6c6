#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Sequence.h"

namespace engine {
class GameObject;
class MinimapMarker;
class Sprite;
} // namespace engine

namespace brindor {

// What the cargo missions' loading bay does, shared by the bay's own behaviour and by the
// one-object variant: park 5 s, a 5 s fade with the controls hidden, 5 s of loading with the
// lid open and the forklift working from the 1 s mark, then the drop-off bay comes on with
// the delivery alert in slow motion and the controls come back. Leaving the bay at speed
// drains the parking time (its bar shows the time left divided by 3).
//
// The bus is frozen in the bay from the moment the parking succeeds until the loading is
// done, so it cannot be driven away under the fade or the forklift.
class CargoLoading : public engine::Component {
public:
    static constexpr float kStandingStill = 0.5f; // standing: a speed reading below this
    static constexpr float kParkSeconds = 5;
    static constexpr float kFadeSeconds = 5;
    static constexpr float kLoadSeconds = 5;
    static constexpr float kForkliftAfter = 1;
    static constexpr float kDrainDivisor = 3; // the parking bar while draining
    static constexpr float kLidOpenDegrees = 175;
    static constexpr const char* kAlertText = "Move to Drop Point and Deliver Cargo!";

    float ParkingOneTimer = 0;
    engine::GameObject* ParkingSprite = nullptr;
    engine::Sprite* ParkingBar = nullptr;
    float LoadingTimer = 0;
    engine::GameObject* LoadingSprite = nullptr;
    engine::Sprite* LoadingBar = nullptr;
    float FadeTimer = kFadeSeconds;
    engine::GameObject* FadeSprite = nullptr; // carries the fade's colour tween
    engine::GameObject* EffectOfLoading = nullptr;
    engine::GameObject* LoadingPlace = nullptr;
    engine::GameObject* EffectOfUnLoading = nullptr;
    engine::GameObject* UnLoadingPlace = nullptr;
    engine::GameObject* ForkLifter = nullptr; // its Animator is the forklift working
    engine::GameObject* BusLid = nullptr;
    engine::MinimapMarker* MinimapIconLoading = nullptr;
    engine::MinimapMarker* MinimapIconUnLoading = nullptr;

    engine::Sequence PlayAlert();
    engine::Sequence AnimDelay();

    bool parkedLoading() const { return _isParkedLoading; }
    bool faded() const { return _isFaded; }
    bool loadingDone() const { return loadingDone_; }

protected:
    // The class-wide "loading runs" flag of the behaviour that uses these steps.
    virtual bool& LoadedFlag() = 0;
    // Called once when the loading is complete, after the shared completion steps.
    virtual void OnLoadingComplete() {}

    void ResetLoading(); // when the bay becomes active
    void FindLidIfMissing(bool byTag);
    void ParkingStep();
    void FadeStep();
    void LoadingStep();
    void DrainStep();

    bool _isParkedLoading = false;
    bool _isFaded = false;
    bool once = false;

private:
    void CompleteLoading();
    bool loadingBegun_ = false;
    bool loadingDone_ = false;
    bool frozen_ = false;
};

// The drop-off bay's unloading, each frame once the bus has stood in it: controls hidden, the
// bar filling over 5 s, then the bay switched off and the mission won.
void UnloadingStep(float& parkingTwoTimer, engine::GameObject* parkingSprite,
                   engine::Sprite* parkingBar, engine::GameObject* effectOfUnLoading,
                   engine::GameObject* unLoadingPlace, bool& done);

// The forklift's animation on or off.
void SetForkliftWorking(engine::GameObject* forklift, bool working);

} // namespace brindor
