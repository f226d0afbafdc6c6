// The driving HUD: speed, countdown, fuel and health gauges with their lamps, the HUD buttons
// (pause, camera, indicators, headlights, ignition, horn), the minimap, and the route prompts.
//
// Layout (on the 1280x720 root; the same anchors hold for narrower and taller roots):
//   top-left      speedometer, minimap under it
//   top-centre    countdown, then the indicator and headlight row
//   top-right     fuel and health gauges, then the camera and pause buttons
//   right column  finish button, horn, ignition (above the pedals of the driving controls)
//   centre band   over-speed, caution, parking and passenger prompts, at most 480 wide, so
//                 they clear the wheel on the left and the right column even at 4:3
#include "content/HudGear.h"
#include "content/HudMinimap.h"
#include "content/HudParts.h"
#include "content/HudWidgets.h"
#include "platform/minimap/Minimap.h"
#include "platform/ui/RectLayout.h"

namespace brindor::content::hud {

namespace {

constexpr float kPromptWidth = 480;

// A gauge of the top-right corner: lamp, caption, bar track and the bar with its blink.
struct Gauge {
    engine::GameObject* box;
    engine::Sprite* bar;
    engine::Tween* blink;
    engine::GameObject* lamp;
};

Gauge BuildGauge(engine::GameObject& parent, const char* name, float top, const char* caption,
                 const char* barName, const char* lampName, glm::vec4 barTint) {
    Gauge g{};
    g.box = &Box(parent, name, {{1, 0}, {-16, top}, {300, 40}}, colour::kHudBox).gameObject();
    g.lamp = &Box(*g.box, lampName, {{0, 0.5f}, {6, 0}, {28, 28}}, colour::kRed, "warning_lamp")
                  .gameObject();
    g.lamp->SetActive(false);
    Text(*g.box, "Caption", {{0, 0.5f}, {40, 0}, {80, 30}}, caption, font::kCaption,
         colour::kDimText, engine::TextAlign::Left);
    Box(*g.box, "Track", {{1, 0.5f}, {-10, 0}, {168, 18}}, colour::kTrack, "bar_track");
    g.bar = &Box(*g.box, barName, {{1, 0.5f}, {-10, 0}, {168, 18}}, barTint, "bar_fill");
    g.bar->fillMethod = engine::FillMethod::Horizontal;
    // Blinks while enabled: the bar's own alpha goes down and back up.
    auto& blink = g.bar->gameObject().AddComponent<engine::AlphaTween>();
    blink.from = 1;
    blink.to = 0.2f;
    blink.duration = 0.4f;
    blink.style = engine::LoopStyle::PingPong;
    g.blink = &blink;
    return g;
}

// An indicator button: its unlit face always there, the lit face over it while blinking.
engine::Button& BuildIndicator(engine::GameObject& parent, const char* name, float x,
                               const char* arrow, const char* handlerName,
                               std::function<void()> handler, engine::GameObject*& litFace,
                               engine::GameObject*& unlitFace) {
    const Place place{{0.5f, 0}, {x, 112}, {96, 56}};
    engine::Button& b =
        Press(parent, name, place, "", handlerName, std::move(handler), colour::kHudBox);
    const Place full{{0.5f, 0.5f}, {0, 0}, place.size};
    unlitFace = &Box(b.gameObject(), "Of", full, colour::kControl, "button").gameObject();
    litFace = &Box(b.gameObject(), "On", full, colour::kGreen, "button").gameObject();
    Text(b.gameObject(), "Arrow", full, arrow, font::kValue);
    litFace->SetActive(false);
    return b;
}

void BuildReadouts(engine::GameObject& main, General& g) {
    // The reading, its unit beside it and the gear on the right.
    auto& speed = Box(main, "Speedometer", {{0, 0}, {16, 16}, {220, 84}}, colour::kHudBox);
    Text(speed.gameObject(), "Caption", {{0, 0}, {8, 6}, {100, 22}}, "SPEED", font::kCaption,
         colour::kDimText);
    g.vehicleSpeed = &Text(speed.gameObject(), "vehicleSpeed", {{0, 1}, {8, -4}, {86, 52}}, "0",
                           font::kValue, colour::kText, engine::TextAlign::Right);
    Text(speed.gameObject(), "Unit", {{0, 1}, {98, -12}, {52, 24}}, "km/h", font::kCaption,
         colour::kDimText, engine::TextAlign::Left);
    auto& gearBadge =
        Box(speed.gameObject(), "Gear", {{1, 0.5f}, {-12, 0}, {40, 48}}, colour::kNeutral, "badge");
    auto& gear = gearBadge.gameObject().AddComponent<HudGear>();
    gear.badge = &gearBadge;
    gear.letter =
        &Text(gearBadge.gameObject(), "Letter", {{0.5f, 0.5f}, {0, 0}, {40, 48}}, "N", font::kBody);

    auto& countdown = Box(main, "Countdown", {{0.5f, 0}, {0, 16}, {240, 72}}, colour::kHudBox);
    g.TimeWarning = &Box(countdown.gameObject(), "TimeWarning", {{0, 0.5f}, {12, 0}, {28, 28}},
                         colour::kRed, "warning_lamp")
                         .gameObject();
    g.TimeWarning->SetActive(false);
    g.gamePlayTimerText = &Text(countdown.gameObject(), "gamePlayTimerText",
                                {{0.5f, 0.5f}, {14, 0}, {180, 60}}, "00 : 00", font::kValue);

    const Gauge fuel =
        BuildGauge(main, "FuelGauge", 16, "FUEL", "fuelBar", "FuelWarning", colour::kAmber);
    g.fuelBar = fuel.bar;
    g.fuelBarBlink = fuel.blink;
    g.FuelWarning = fuel.lamp;
    // Tapping the fuel gauge opens the refuel section.
    fuel.box->AddComponent<engine::Button>().AddListener("FuelBarButton",
                                                         [&g] { g.FuelBarButton(); });
    const Gauge health =
        BuildGauge(main, "HealthGauge", 62, "HEALTH", "healthBar", "DamageWarning", colour::kGreen);
    g.healthBar = health.bar;
    g.healthBarBlink = health.blink;
    g.DamageWarning = health.lamp;

    // A dark disc behind the map; the minimap draws its rim over what it shows.
    auto& map = Box(main, "MiniMapCanvas", {{0, 0}, {16, 112}, {180, 180}},
                    {0.08f, 0.1f, 0.14f, 0.78f}, "circle");
    g.miniMapCanvas = &map.gameObject().AddComponent<engine::Minimap>();
    map.gameObject().AddComponent<HudMinimap>();
}

void BuildHudButtons(engine::GameObject& main, General& g) {
    Press(
        main, "PauseButton", {{1, 0}, {-16, 114}, {72, 72}}, "II", "PauseButton",
        [&g] { g.PauseButton(); }, colour::kNeutral);
    Press(
        main, "CameraButton", {{1, 0}, {-100, 114}, {72, 72}}, "CAM", "CameraSwitchButton",
        [&g] { g.CameraSwitchButton(); }, colour::kNeutral);

    BuildIndicator(
        main, "LeftIndicatorButton", -120, "<", "LeftIndicatorOnOfButton",
        [&g] { g.LeftIndicatorOnOfButton(); }, g.LeftIndicatorOn, g.LeftIndicatorOf);
    BuildIndicator(
        main, "RightIndicatorButton", 120, ">", "RightIndicatorOnOfButton",
        [&g] { g.RightIndicatorOnOfButton(); }, g.RightIndicatorOn, g.RightIndicatorOf);
    // The headlight button's two faces: lights off (press to switch on) and lights on.
    auto& lights = Node(main, "HeadlightButton", {{0.5f, 0}, {0, 112}, {96, 56}});
    const Place face{{0.5f, 0.5f}, {0, 0}, {96, 56}};
    g.HeadlightOf = &Press(
                         lights, "HeadlightOf", face, "LIGHTS", "HeadlightOnButton",
                         [&g] { g.HeadlightOnButton(); }, colour::kNeutral)
                         .gameObject();
    g.HeadlightOn = &Press(
                         lights, "HeadlightOn", face, "LIGHTS", "HeadlightOfButton",
                         [&g] { g.HeadlightOfButton(); }, colour::kAmber)
                         .gameObject();
    g.HeadlightOn->SetActive(false);

    // Right column, above the pedals. The finish button is offered by the route objects.
    g.EngineStop = &Press(
                        main, "EngineStop", {{1, 1}, {-24, -476}, {160, 44}}, "FINISH",
                        "EngineStopButton", [&g] { g.EngineStopButton(); }, colour::kPositive)
                        .gameObject();
    g.EngineStop->SetActive(false);

    auto& horn = Hold(main, "HornButton", {{1, 1}, {-24, -352}, {112, 112}}, "HORN",
                      engine::DriveRole::None);
    horn.AddListener("HornOn", [&g] { g.HornOn(); });
    horn.AddReleaseListener("HornOf", [&g] { g.HornOf(); });

    // A pulsing halo behind the ignition until the engine is first started.
    auto& halo =
        Box(main, "EngineStart", {{1, 1}, {-16, -208}, {136, 136}}, colour::kAmber, "ring");
    auto& pulse = halo.gameObject().AddComponent<engine::AlphaTween>();
    pulse.from = 0.9f;
    pulse.to = 0.15f;
    pulse.duration = 0.6f;
    pulse.style = engine::LoopStyle::PingPong;
    pulse.PlayForward();
    g.EngineStart = &halo.gameObject();

    auto& ignition = Node(main, "IgnitionButton", {{1, 1}, {-24, -216}, {120, 120}});
    const Place key{{0.5f, 0.5f}, {0, 0}, {120, 120}};
    g.ignitionOn = &Press(
                        ignition, "ignitionOn", key, "START", "IgnitionOnButton",
                        [&g] { g.IgnitionOnButton(); }, colour::kPositive)
                        .gameObject();
    g.ignitionOf = &Press(
                        ignition, "ignitionOf", key, "OFF", "IgnitionOfButton",
                        [&g] { g.IgnitionOfButton(); }, colour::kNegative)
                        .gameObject();
    g.ignitionOf->SetActive(false);
}

void BuildPrompts(engine::GameObject& panel, General& g) {
    auto& speed =
        Box(panel, "SpeedPanel", {{0.5f, 0}, {0, 184}, {kPromptWidth, 60}}, colour::kRed, "panel");
    Text(speed.gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {kPromptWidth - 24, 50}},
         "OVER SPEED! SLOW DOWN", font::kButton);
    g.SpeedPanel = &PopPanel(speed.gameObject());

    auto& caution = Box(panel, "AlertOrCautionPanel", {{0.5f, 0}, {0, 252}, {kPromptWidth, 96}},
                        colour::kCard, "panel");
    g.AlertOrCautionLabel =
        &Text(caution.gameObject(), "AlertOrCautionLabel",
              {{0.5f, 0.5f}, {0, 0}, {kPromptWidth - 24, 84}}, "", font::kButton, colour::kAmber);
    g.AlertOrCautionPanel = &PopPanel(caution.gameObject());

    auto& park = Box(panel, "parkYourBusSprite", {{0.5f, 0}, {0, 356}, {kPromptWidth, 64}},
                     colour::kHudBox, "glass_panel");
    Text(park.gameObject(), "Text", {{0.5f, 0.5f}, {0, 0}, {kPromptWidth - 24, 56}},
         "Park Your Bus Perfectly In Parking Area.", font::kCaption + 4);
    g.parkYourBusSprite = &park.gameObject();
    g.parkYourBusSprite->SetActive(false);

    auto& stop = Box(panel, "PickAndDropPassengerSprite", {{0.5f, 0}, {0, 428}, {kPromptWidth, 96}},
                     colour::kHudBox, "glass_panel");
    g.PickAndDropPassengerLabel =
        &Text(stop.gameObject(), "PickAndDropPassengerLabel",
              {{0.5f, 0.5f}, {0, 0}, {kPromptWidth - 24, 84}}, "", font::kButton);
    g.PickAndDropPassengerSprite = &stop.gameObject();
    g.PickAndDropPassengerSprite->SetActive(false);
}

} // namespace

void BuildMainPanel(engine::GameObject& root, General& g) {
    engine::GameObject& panel = Group(root, "mainPanel");
    g.mainPanel = &FadePanel(panel, true);
    engine::GameObject& main = Group(panel, "mainContainer");
    g.mainContainer = &FadePanel(main, false); // shown once the briefing is read
    BuildReadouts(main, g);
    BuildHudButtons(main, g);
    BuildPrompts(panel, g);
}

} // namespace brindor::content::hud
