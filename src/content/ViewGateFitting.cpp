/*
 * Polls each frame until the mission, its bus and its main camera all exist, then wires both gates
 * into the bus's one CameraFarScript; `fitted_` then stops any later frame from repeating it.
 */
#include "content/ViewGateFitting.h"

#include "bus/CameraFarScript.h"
#include "mission/General.h"
#include "platform/scene/GameObject.h"

namespace brindor::content {

void ViewGateFitting::OnFrame() {
    General* general = General::Instance();
    if (fitted_ || !general || !general->activePlayerBus || !general->MainCamera) {
        return;
    }
    engine::GameObject& bus = *general->activePlayerBus;
    auto* gates = bus.GetComponent<CameraFarScript>();
    if (!gates) {
        gates = &bus.AddComponent<CameraFarScript>();
    }
    gates->Camera = general->MainCamera;
    gates->ColliderOne = gateOne;
    gates->ColliderTwo = gateTwo;
    fitted_ = true;
}

} // namespace brindor::content
