/*
 * Switches the driving controls, the countdown and the bus's physics constraints through the
 * current mission manager. HoldBus and HandBusBack pair the countdown with the controls; freezing
 * the body is a separate step, so a caller that froze the bus must ask for the release or call
 * ReleaseBus itself.
 */
#include "stops/BusHold.h"

#include "mission/General.h"
#include "mission/SceneSwitches.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

namespace brindor::bus_hold {

using namespace switches;

namespace {

constexpr int kWheelMode = 3;

// Looked up afresh on each call, so a change of active bus is followed; a missing manager, bus or
// body gives null and the callers do nothing.
engine::Rigidbody* BusBody() {
    General* g = General::Instance();
    engine::GameObject* bus = g ? g->activePlayerBus : nullptr;
    return bus ? bus->GetComponent<engine::Rigidbody>() : nullptr;
}

} // namespace

void HideDrivingControls() {
    if (General* g = General::Instance()) {
        SetActive(g->cfCanvas, false);
        SetActive(g->steeringControl, false);
        SetActive(g->touchGuiCamera, false);
        SetEnabled(g->miniMapCanvas, false);
    }
}

void ShowDrivingControls() {
    if (General* g = General::Instance()) {
        SetActive(g->cfCanvas, true);
        // In button or tilt mode the wheel and its view are left as they are, which after
        // HideDrivingControls means off.
        if (engine::Progress().GetInt(keys::Control) == kWheelMode) {
            SetActive(g->steeringControl, true);
            SetActive(g->touchGuiCamera, true);
        }
        SetEnabled(g->miniMapCanvas, true);
    }
}

void HoldBus() {
    if (General* g = General::Instance()) {
        // True halts the countdown, false lets it run.
        g->gamePlay = true;
        HideDrivingControls();
    }
}

void HandBusBack(bool releaseBody) {
    if (General* g = General::Instance()) {
        g->gamePlay = false;
        ShowDrivingControls();
        if (releaseBody) {
            ReleaseBus();
        }
    }
}

void FreezeBus() {
    if (engine::Rigidbody* body = BusBody()) {
        body->setConstraints(engine::RigidbodyConstraints::FreezeAll);
    }
}

void ReleaseBus() {
    if (engine::Rigidbody* body = BusBody()) {
        body->setConstraints(engine::RigidbodyConstraints::None);
    }
}

bool BusFrozen() {
    const engine::Rigidbody* body = BusBody();
    return body && engine::Has(body->constraints(), engine::RigidbodyConstraints::FreezeAll);
}

} // namespace brindor::bus_hold
