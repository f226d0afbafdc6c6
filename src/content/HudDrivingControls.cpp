// The on-screen driving controls: steering buttons bottom-left (with the plate of button
// mode), brake and accelerator bottom-right, the markers the brake moves between, tilt
// steering on the rig, and the steering wheel above the steering buttons. The wheel hangs
// under touchGuiCamera, its view: it shows only while both are switched on.
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"

namespace brindor::content::hud {

namespace {
constexpr glm::vec2 kPedal{128, 128};
const Place kLeftButtonPlace{{0, 1}, {24, -24}, kPedal};
const Place kBrakePlace{{1, 1}, {-160, -24}, kPedal};
} // namespace

void BuildDrivingControls(engine::GameObject& root, General& g) {
    engine::GameObject& rig = Group(root, "cfCanvas");
    rig.AddComponent<engine::TiltSteering>();
    g.cfCanvas = &rig;

    g.ButtonControl =
        &Box(rig, "ButtonControl", {{0, 1}, {16, -16}, {288, 144}}, colour::kHudBox, "glass_panel")
             .gameObject();
    g.leftButtonPosition = &Node(rig, "leftButtonPosition", kLeftButtonPlace);
    g.brakeButtonPosition = &Node(rig, "brakeButtonPosition", kBrakePlace);
    g.leftButton =
        &Hold(rig, "leftButton", kLeftButtonPlace, "<", engine::DriveRole::SteerLeft).gameObject();
    g.rightButton =
        &Hold(rig, "rightButton", {{0, 1}, {168, -24}, kPedal}, ">", engine::DriveRole::SteerRight)
             .gameObject();
    g.brakeButton =
        &Hold(rig, "brakeButton", kBrakePlace, "BRAKE", engine::DriveRole::Brake).gameObject();
    Hold(rig, "accelerator", {{1, 1}, {-24, -24}, {120, 176}}, "GAS", engine::DriveRole::Throttle);
    rig.SetActive(false); // the engine is off at first

    engine::GameObject& view = Group(root, "touchGuiCamera");
    g.touchGuiCamera = &view;
    auto& wheel = Box(view, "steeringControl", {{0, 1}, {36, -172}, {200, 200}}, colour::kControl,
                      "steering_wheel");
    wheel.gameObject().AddComponent<engine::SteeringWheel>();
    g.steeringControl = &wheel.gameObject();
    g.steeringControl->SetActive(false);
    view.SetActive(false);
}

} // namespace brindor::content::hud
