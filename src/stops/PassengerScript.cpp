/*
 * Carries a passenger figure from its walk to the bus, through the ride out of sight, to its exit
 * at the destination. The shared flag PickUpPointScript::ArrivedAtPickup starts the walk in
 * OnFrame, and reaching the point, walking too long or touching the bus leads to Board. Board
 * queues Delay and ReverseFade, which swap the two stops and return the bus. Later the first
 * figure aboard to see ArrivedAtDestination starts PassengersDelay for the whole group.
 * passengerPoint is the current goal throughout: the boarding point at first, the destination's
 * FollowPoint afterwards.
 */
#include "stops/PassengerScript.h"

#include "mission/General.h"
#include "platform/animation/Animator.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Tween.h"
#include "stops/BusHold.h"
#include "stops/DestinationPointScript.h"
#include "stops/Guidance.h"
#include "stops/Passengers.h"
#include "stops/PickUpPointScript.h"
#include "stops/StopTags.h"

#include <glm/glm.hpp>

namespace brindor {

namespace {

// Where boarded figures wait, out of sight.
constexpr glm::vec3 kOutOfSight{0, 200, 0};

// A held pointer can outlast its object's life in the scene, so being non-null is not enough.
bool Exists(const engine::GameObject* o) {
    return o && !o->destroyed();
}

engine::Tween* FadeTween() {
    General* g = General::Instance();
    return g && g->fadeSprite ? g->fadeSprite->GetComponent<engine::Tween>() : nullptr;
}

// The icon set on the destination wins; the search on its object covers a field that has not been
// filled.
engine::MinimapMarker* DestinationIcon(DestinationPointScript* d) {
    if (!d) {
        return nullptr;
    }
    return d->thisDestinationIcon ? d->thisDestinationIcon
                                  : engine::MinimapMarker::FindOn(d->gameObject());
}

float FrameTime() {
    return engine::FrameClock::Current().deltaTime();
}

// Turns `figure` about its up axis to face `target` (it stays upright).
void Face(engine::GameObject& figure, glm::vec3 target) {
    const glm::vec3 at = figure.position();
    target.y = at.y;
    const glm::vec3 d = target - at;
    // A squared length of 1e-8 is a gap of 0.0001 units; nearer than that there is no usable
    // direction to turn to.
    if (glm::dot(d, d) > 1e-8f) {
        figure.LookAt(target);
    }
}

} // namespace

void PassengerScript::OnStart() {
    passengerPoint = gameObject().scene().FindWithTag(stop_tags::kBoardingPoint);
    if (engine::MinimapMarker* icon = DestinationIcon(destinationPointScript)) {
        icon->Hide();
    }
    thisAnimation = gameObject().GetComponent<engine::Animator>();
    onBoard = false;
    if (thisAnimation && !thisAnimation->IsPlaying(kIdle)) {
        thisAnimation->Play(kIdle);
    }
}

void PassengerScript::OnFrame() {
    if (!Exists(passengerPoint)) {
        return;
    }
    // A figure that has stepped out walks whatever the pick-up flag says; the others need the flag
    // and must not be aboard yet.
    const bool walking = steppedOut_ || (PickUpPointScript::ArrivedAtPickup && !onBoard);
    if (walking) {
        if (thisAnimation && !thisAnimation->IsPlaying(kWalk) && !thisAnimation->Play(kWalk)) {
            thisAnimation->Play(kWalk);
        }
        WalkToward(*passengerPoint, kWalkSpeed * FrameTime());
        // Only the walk to the bus is timed and ends in boarding; the walk away ends when
        // StepOut's delayed Destroy removes the figure.
        if (!steppedOut_) {
            walked_ += FrameTime();
            // Height is left out because WalkToward keeps the figure at its own height, so a
            // difference in y would never close.
            const glm::vec3 gap = passengerPoint->position() - gameObject().position();
            if (glm::length(glm::vec2(gap.x, gap.z)) <= kAtBoardingPoint ||
                walked_ >= kMaxWalkSeconds) {
                Board();
            }
        }
    } else if (!onBoard && thisAnimation && thisAnimation->IsPlaying(kWalk)) {
        thisAnimation->Play(kIdle); // the bus has gone: wait where it stands
    }
    if (destinationPointScript && destinationPointScript->ArrivedAtDestination && onBoard) {
        // Clearing onBoard keeps this figure from entering the branch again, and the shared
        // alighting flag lets just one figure of the group start the sequence.
        onBoard = false;
        if (passengers && !passengers->alighting) {
            passengers->alighting = true;
            passengers->StartSequence(PassengersDelay());
        }
    }
}

void PassengerScript::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.other && collision.other->CompareTag(stop_tags::kBus) && !onBoard &&
        !steppedOut_) {
        Board();
    }
}

void PassengerScript::WalkToward(engine::GameObject& point, float step) {
    engine::GameObject& me = gameObject();
    glm::vec3 target = point.position();
    target.y = me.position().y;
    Face(me, target);
    me.setPosition(engine::MoveTowards(me.position(), target, step));
}

bool PassengerScript::StopIsDone() const {
    return pickupPointScript && !pickupPointScript->gameObject().activeInHierarchy();
}

void PassengerScript::Board() {
    const bool late = StopIsDone();
    TakeAboard();
    if (late) {
        // The bus was handed back already: no second fade and hand-back while driving.
        return;
    }
    Invoke([this] { Delay(); }, kBoardedSeconds);
    PlayFade();
}

void PassengerScript::TakeAboard() {
    if (onBoard || steppedOut_) {
        return;
    }
    onBoard = true;
    gameObject().Detach();
    gameObject().setPosition(kOutOfSight);
    if (thisAnimation) {
        thisAnimation->Play(kIdle);
    }
    // Delay is what normally points a figure at FollowPoint. A late boarder queues no Delay, so it
    // gets its new goal here.
    if (StopIsDone() && destinationPointScript && Exists(destinationPointScript->FollowPoint)) {
        passengerPoint = destinationPointScript->FollowPoint;
    }
}

void PassengerScript::PlayFade() {
    if (engine::Tween* fade = FadeTween()) {
        fade->PlayForward();
    }
    // Queued even when there is no fade sprite, because ReverseFade also hands the bus back.
    Invoke([this] { ReverseFade(); }, kBoardedSeconds);
}

void PassengerScript::Delay() {
    if (engine::MinimapMarker* icon = DestinationIcon(destinationPointScript)) {
        icon->Show();
    }
    if (destinationPointScript) {
        destinationPointScript->gameObject().SetActive(true);
    }
    if (pickupPointScript) {
        // From here StopIsDone holds for the figures that share this pick-up, so a later boarder
        // skips the fade and the hand-back.
        pickupPointScript->gameObject().SetActive(false);
        MoveGuidanceOnFrom(pickupPointScript->gameObject());
    }
    if (destinationPointScript) {
        passengerPoint = destinationPointScript->FollowPoint;
    }
}

void PassengerScript::ReverseFade() {
    if (engine::Tween* fade = FadeTween()) {
        fade->PlayBackward();
    }
    bus_hold::HandBusBack(true);
}

// The waits add up: figures step out 1, 3, 5.5, 8 and 11 s of game time after the start, and the
// mission is marked complete right after the last. An empty slot still uses up its wait.
engine::Sequence PassengerScript::PassengersDelay() {
    for (int k = 0; k < Passengers::kGroupSize; ++k) {
        co_await engine::GameSeconds{kAlightingWaits[std::size_t(k)]};
        StepOut(passengers->passengers[std::size_t(k)]);
    }
    if (destinationPointScript && Exists(destinationPointScript->FollowPoint)) {
        // The point gets the same delay as the last figure, which still needs it as a goal:
        // OnFrame does nothing once the point is gone.
        gameObject().scene().Destroy(*destinationPointScript->FollowPoint, kRemovedAfter);
    }
    General::_gameComplete = true;
}

void PassengerScript::StepOut(engine::GameObject* figure) {
    DestinationPointScript* d = destinationPointScript;
    if (!Exists(figure) || !d || !Exists(d->DropPoint)) {
        return;
    }
    if (auto* p = figure->GetComponent<PassengerScript>()) {
        // Set before the figure is placed at the door, since steppedOut_ is what stops a touch of
        // the bus from boarding it again.
        p->onBoard = false;
        p->steppedOut_ = true;
        p->passengerPoint = d->FollowPoint;
    }
    figure->setPosition(d->DropPoint->position());
    if (Exists(d->FollowPoint)) {
        Face(*figure, d->FollowPoint->position());
        glm::vec3 target = d->FollowPoint->position();
        target.y = figure->position().y;
        figure->setPosition(
            engine::MoveTowards(figure->position(), target, kStepOutStride * FrameTime()));
    }
    figure->scene().Destroy(*figure, kRemovedAfter);
}

} // namespace brindor
