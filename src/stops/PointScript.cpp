/*
 * Shows one random figure when switched on and marks a single arrival of the bus in its volume.
 * OnEnabled rearms the _once latch that OnTriggerStay sets; PlayFade stands apart and is not
 * called from here.
 */
#include "stops/PointScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Tween.h"
#include "stops/BusHold.h"
#include "stops/StopTags.h"

#include <random>

namespace brindor {

namespace {

engine::Tween* FadeTween() {
    General* g = General::Instance();
    return g && g->fadeSprite ? g->fadeSprite->GetComponent<engine::Tween>() : nullptr;
}

} // namespace

void PointScript::OnStart() {
    Arrived = false;
}

void PointScript::OnEnabled() {
    if (pickUpPoint && !passengers.empty()) {
        for (engine::GameObject* p : passengers) {
            if (p) {
                p->SetActive(false);
            }
        }
        // With seed 7 the first switch-on draws from 7 and the next from 8, so a run can be
        // repeated yet still vary; seed 0 takes a fresh random_device value.
        std::mt19937 random(seed ? seed + draws_++ : std::random_device{}());
        // Both bounds are inclusive, hence size() - 1; the empty check above keeps it from
        // wrapping round.
        std::uniform_int_distribution<std::size_t> pick(0, passengers.size() - 1);
        if (engine::GameObject* chosen = passengers[pick(random)]) {
            chosen->SetActive(true);
        }
    }
    done = true;
    _once = false;
}

void PointScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus)) {
        playerBus = &other.gameObject();
    }
}

void PointScript::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus)) {
        // _once stays set, so coming back in does not mark a second arrival until the next
        // OnEnabled.
        Arrived = false;
    }
}

void PointScript::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag(stop_tags::kBus) && BusScript::speed > kMovingSpeed &&
        !_once) {
        Arrived = true;
        _once = true;
        bus_hold::HideDrivingControls();
    }
}

void PointScript::PlayFade() {
    if (engine::Tween* fade = FadeTween()) {
        fade->PlayForward();
        Invoke(
            [] {
                if (engine::Tween* in = FadeTween()) {
                    in->PlayBackward();
                }
            },
            kFadeSeconds);
    }
}

} // namespace brindor
