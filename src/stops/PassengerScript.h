#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Sequence.h"

#include <array>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace brindor {

class DestinationPointScript;
class Passengers;
class PickUpPointScript;

// A passenger figure. While the bus stands at the pick-up it walks to the bus's boarding
// point and boards when it touches the bus: it goes out of sight, the screen fades out, and
// 5 s later the destination is switched on, the pick-up off and the bus handed back as the
// screen fades in. When the bus stands at the destination the group steps out of the exit
// door one by one and walks off; the last one completes the mission.
//
// No figure walks for ever: one that reaches the boarding point steps in there (the point
// lies just beside the body), one still walking after kMaxWalkSeconds is taken aboard where
// it is, one that boards after its stop is done (the bus has been handed back) gets on
// without a fade or a second hand-back, and at the destination every figure of the group
// not yet aboard is taken aboard so that all five step out; a figure that has stepped out
// never boards again.
class PassengerScript : public engine::Component {
public:
    static constexpr float kWalkSpeed = 1;           // units a second of game time
    static constexpr float kBoardedSeconds = 5;      // boarding to Delay and ReverseFade
    static constexpr float kStepOutStride = 20;      // the first step off the bus, x frame time
    static constexpr float kRemovedAfter = 10;       // seconds after stepping out
    static constexpr float kMaxWalkSeconds = 20;     // the longest walk to the bus
    static constexpr float kAtBoardingPoint = 0.05f; // reached the boarding point
    // The waits of the alighting: before figure 0, then after figures 0 to 3.
    static constexpr std::array<float, 5> kAlightingWaits{1, 2, 2.5f, 2.5f, 3};
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";

    Passengers* passengers = nullptr;
    PickUpPointScript* pickupPointScript = nullptr;
    DestinationPointScript* destinationPointScript = nullptr;
    engine::Animator* thisAnimation = nullptr;
    bool onBoard = false;
    engine::GameObject* passengerPoint = nullptr;

    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void PlayFade();
    void Delay();
    void ReverseFade();
    engine::Sequence PassengersDelay();

    // Takes the figure aboard without a fade of its own (the group is being handed on).
    void TakeAboard();
    bool steppedOut() const { return steppedOut_; }
    float walkedSeconds() const { return walked_; }

private:
    void Board();
    void WalkToward(engine::GameObject& point, float step);
    bool StopIsDone() const;
    void StepOut(engine::GameObject* figure);

    bool steppedOut_ = false;
    float walked_ = 0; // seconds spent walking to the bus
};

} // namespace brindor
