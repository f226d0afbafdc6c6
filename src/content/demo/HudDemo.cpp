/*
 * Lays out a driving HUD filled with fixed sample readings, and a smaller scene with a few large
 * widgets for checking how bars, text, buttons and dials are drawn. Each piece is an object with a
 * RectLayout, made by `Widget`, to which `Paint` adds a sprite and `Text` a label; the larger
 * helpers combine these. The readings are literals that nothing here updates, so related ones have
 * to be changed together. `BuildHudDemo` lays the full HUD over the render demo in the same scene.
 */
#include "content/demo/HudDemo.h"

#include "content/styles/GameStyles.h"
#include "platform/input/HoldButton.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <glm/gtc/quaternion.hpp>

namespace brindor::content {

using namespace engine;

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kSoftWhite{1, 1, 1, 0.75f};
constexpr glm::vec4 kCyan{0.25f, 0.82f, 1.0f, 1};
constexpr glm::vec4 kAmber{1.0f, 0.72f, 0.16f, 1};
constexpr glm::vec4 kGreen{0.36f, 0.88f, 0.42f, 1};
constexpr glm::vec4 kRed{0.95f, 0.3f, 0.28f, 1};
constexpr glm::vec4 kButtonGreen{0.18f, 0.7f, 0.34f, 1};
constexpr glm::vec4 kGold{1.0f, 0.84f, 0.3f, 1};

// Fractions of the parent's size with y running down, so the bottom corners have y = 1. Offsets
// follow the same axes: a widget at the bottom right moves inwards with negative values.
constexpr glm::vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kTop{0.5f, 0}, kBottomLeft{0, 1},
    kBottomRight{1, 1}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};

// The argument order differs from RectLayout's, which takes the pivot before the offset; both are
// plain vectors, so a swap would still compile.
GameObject& Widget(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                   glm::vec2 size, glm::vec2 pivot) {
    GameObject& o = parent.scene().CreateObject(name, &parent);
    o.AddComponent<RectLayout>(anchor, pivot, offset, size);
    return o;
}

// Using the anchor as the pivot makes the offset a margin from that corner or side: at the top
// right, {-24, 92} puts the widget's right edge 24 in from the parent's and its top edge 92 down.
GameObject& Widget(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                   glm::vec2 size) {
    return Widget(parent, name, anchor, offset, size, anchor);
}

Sprite& Paint(GameObject& o, const char* style, glm::vec4 colour = kWhite) {
    Sprite& s = o.AddComponent<Sprite>(style);
    s.colour = colour;
    return s;
}

Label& Text(GameObject& o, const char* text, int size, glm::vec4 colour = kWhite,
            TextAlign align = TextAlign::Centre) {
    Label& l = o.AddComponent<Label>(text);
    l.fontSize = size;
    l.colour = colour;
    l.alignment = align;
    return l;
}

// A label filling its parent.
Label& Caption(GameObject& parent, const char* text, int size, glm::vec4 colour = kWhite,
               TextAlign align = TextAlign::Centre) {
    // The parent must already have a RectLayout, as objects from `Widget` do. Its size is read
    // once here, so a later resize of the parent does not reach the caption.
    const auto* layout = parent.GetComponent<RectLayout>();
    GameObject& o = Widget(parent, "Text", kTopLeft, {0, 0}, layout->size);
    return Text(o, text, size, colour, align);
}

GameObject& IconButton(GameObject& parent, const char* name, const char* style, glm::vec2 anchor,
                       glm::vec2 offset, float size, glm::vec4 colour = kWhite) {
    GameObject& o = Widget(parent, name, anchor, offset, {size, size});
    Paint(o, style, colour);
    o.AddComponent<Button>();
    return o;
}

// An icon, a track and its fill, and a caption over the track's left end.
Sprite& Meter(GameObject& panel, const char* name, const char* icon, glm::vec2 at, glm::vec4 colour,
              float fill, const char* caption) {
    // Within the row's 44 units of height the caption takes 0 to 16 (middle 22, less 14, give or
    // take 8) and the track 19 to 37, so they stay 3 apart. The track ends at 56 + 204 = 260, 12
    // short of the row's end.
    GameObject& row = Widget(panel, name, kTopLeft, at, {272, 44});
    Paint(Widget(row, "Icon", kLeft, {0, 0}, {44, 44}), icon, colour);
    GameObject& track = Widget(row, "Track", kLeft, {56, 6}, {204, 18});
    Paint(track, "bar_track");
    // The fill is as large as its track; the fill amount, not the size, shows the reading. The
    // sprite is returned so a caller can set it again.
    Sprite& bar = Paint(Widget(track, "Fill", kTopLeft, {0, 0}, {204, 18}), "bar_fill", colour);
    bar.setFillAmount(fill);
    Text(Widget(row, "Name", kLeft, {58, -14}, {120, 16}), caption, 13, kSoftWhite,
         TextAlign::Left);
    return bar;
}

// A fixed picture: the stop shares y = -30 with the cross road and the player shares x = 0 with
// the main road, so moving a road means moving its marker too.
void Minimap(GameObject& hud) {
    GameObject& map = Widget(hud, "Minimap", kTopRight, {-24, 92}, {196, 196});
    Paint(map, "circle", {0.16f, 0.24f, 0.2f, 0.88f});
    const glm::vec4 road{0.55f, 0.58f, 0.62f, 1};
    // Roads, as thin panels; one turned off the main road.
    Paint(Widget(map, "Road", kCentre, {0, 0}, {14, 170}, kCentre), "rounded", road);
    Paint(Widget(map, "Cross", kCentre, {0, -30}, {170, 12}, kCentre), "rounded", road);
    // Turned about its centre, the 110 long branch reaches 55 x cos 35°, about 45, to each side of
    // x = 38. Its near end is thus at about -7, within the main road's -7 to 7, so the two join.
    GameObject& branch = Widget(map, "Branch", kCentre, {38, 40}, {110, 10}, kCentre);
    branch.setLocalRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 0, 1)));
    Paint(branch, "rounded", road);
    Paint(Widget(map, "Stop", kCentre, {-46, -30}, {20, 20}, kCentre), "warning_lamp", kAmber);
    Paint(Widget(map, "Player", kCentre, {0, 18}, {34, 34}, kCentre), "icon_up", kCyan);
    Paint(Widget(map, "Frame", kTopLeft, {0, 0}, {196, 196}), "minimap_frame", kWhite);
    Text(Widget(map, "North", kTop, {0, 10}, {30, 24}), "N", 16, kWhite);
}

void SpeedGauge(GameObject& hud) {
    GameObject& gauge = Widget(hud, "SpeedGauge", kRight, {-40, 40}, {160, 160});
    Paint(gauge, "gauge_track");
    // Same size and corner as the gauge, so the arc lies exactly over its track. The 0.62 and the
    // "72" below are set separately; neither follows from the other.
    Sprite& arc = Paint(Widget(gauge, "Arc", kTopLeft, {0, 0}, {160, 160}), "gauge_arc", kCyan);
    arc.fillMethod = FillMethod::Radial;
    arc.setFillAmount(0.62f);
    Text(Widget(gauge, "Speed", kCentre, {0, -8}, {120, 56}, kCentre), "72", 46, kWhite);
    Text(Widget(gauge, "Unit", kCentre, {0, 30}, {120, 20}, kCentre), "km/h", 16, kSoftWhite);
}

} // namespace

// The game's styles are set up before the first sprite is created with a style name. The root
// spans the whole canvas, so its children's anchors mean the canvas's corners and sides.
void BuildDemoHud(Scene& s) {
    UseGameStyles();
    GameObject& hud = s.CreateObject("HUD");
    hud.AddComponent<RectLayout>(kTopLeft, kTopLeft, glm::vec2{0, 0}, kCanvasSize);

    // Top left: pause, the countdown, and the fuel and damage meters under them.
    IconButton(hud, "PauseButton", "icon_pause", kTopLeft, {24, 20}, 60);
    GameObject& timer = Widget(hud, "Timer", kTopLeft, {96, 20}, {208, 60});
    Paint(timer, "glass_panel");
    Paint(Widget(timer, "Icon", kLeft, {8, 0}, {44, 44}), "icon_timer", kWhite);
    Text(Widget(timer, "Time", kLeft, {60, 0}, {140, 48}), "02 : 30", 32, kWhite, TextAlign::Left);

    // The timer above ends at 20 + 60 = 80, leaving a gap of 12. This panel ends at 92 + 118 =
    // 210, and the damage warning, built last, keeps the same gap by starting at 222.
    GameObject& meters = Widget(hud, "Meters", kTopLeft, {24, 92}, {296, 118});
    Paint(meters, "glass_panel");
    Meter(meters, "Fuel", "icon_fuel", {12, 10}, kAmber, 0.36f, "FUEL");
    Meter(meters, "Health", "icon_health", {12, 64}, kGreen, 0.82f, "CONDITION");
    // The offset points outwards, so the lamp overhangs the panel's corner by 10 to the right and
    // 6 above.
    Paint(Widget(meters, "FuelWarning", kTopRight, {10, -6}, {26, 26}), "warning_lamp", kAmber);

    // Top centre: what to do now.
    GameObject& objective = Widget(hud, "Objective", kTop, {0, 20}, {560, 60});
    Paint(objective, "glass_panel");
    Paint(Widget(objective, "Icon", kLeft, {10, 0}, {40, 40}), "icon_warning", kAmber);
    Text(Widget(objective, "Text", kLeft, {60, 0}, {488, 48}),
         "Pick up the passengers at the bus stand", 20, kWhite, TextAlign::Left);

    // Top right: cash, the camera button, the minimap.
    GameObject& cash = Widget(hud, "Cash", kTopRight, {-104, 20}, {196, 56});
    Paint(cash, "glass_panel");
    Paint(Widget(cash, "Coin", kLeft, {10, 0}, {38, 38}), "coin");
    Text(Widget(cash, "Amount", kLeft, {56, 0}, {128, 44}), "12,450", 28, kGold, TextAlign::Right);
    IconButton(hud, "CameraButton", "icon_camera", kTopRight, {-24, 18}, 60);
    Minimap(hud);

    // Lamps and horn, above the pedals.
    IconButton(hud, "LeftIndicator", "icon_indicator_left", kBottomRight, {-452, -232}, 58, kGreen);
    IconButton(hud, "Headlights", "icon_headlights", kBottomRight, {-382, -232}, 58, kGold);
    // Spans 366 to 266 in from the right, between the headlights ending at 382 and the right
    // indicator starting at 254. The row's bottom margin of 232 clears the throttle, whose top is
    // at 30 + 190 = 220.
    GameObject& horn = Widget(hud, "Horn", kBottomRight, {-266, -232}, {100, 58});
    Paint(horn, "button", {0.22f, 0.42f, 0.9f, 1});
    horn.AddComponent<HoldButton>();
    Caption(horn, "HORN", 20);
    IconButton(hud, "RightIndicator", "icon_indicator_right", kBottomRight, {-196, -232}, 58,
               kSoftWhite);

    SpeedGauge(hud);
    GameObject& brake = Widget(hud, "Brake", kBottomRight, {-146, -30}, {96, 150});
    Paint(brake, "pedal_brake");
    // The pedals carry a drive role, while the horn's HoldButton is made without one.
    brake.AddComponent<HoldButton>(DriveRole::Brake);
    GameObject& throttle = Widget(hud, "Throttle", kBottomRight, {-26, -30}, {104, 190});
    Paint(throttle, "pedal_throttle");
    throttle.AddComponent<HoldButton>(DriveRole::Throttle);

    // Bottom left: the wheel, and the engine button.
    // Turned about its centre, its pivot.
    GameObject& wheel = Widget(hud, "SteeringWheel", kBottomLeft, {154, -146}, {236, 236}, kCentre);
    Paint(wheel, "steering_wheel", kCyan);
    wheel.setLocalRotation(glm::angleAxis(glm::radians(28.0f), glm::vec3(0, 0, 1)));
    GameObject& engine = Widget(hud, "EngineStart", kBottomLeft, {24, -290}, {180, 58});
    Paint(engine, "button", kButtonGreen);
    engine.AddComponent<Button>();
    Caption(engine, "START", 26);
    GameObject& damage = Widget(hud, "DamageWarning", kTopLeft, {24, 222}, {196, 40});
    Paint(damage, "glass_panel");
    Paint(Widget(damage, "Lamp", kLeft, {10, 0}, {22, 22}), "warning_lamp", kRed);
    // Matches the condition meter's 0.82 by hand: 1 - 0.82 = 0.18.
    Text(Widget(damage, "Text", kLeft, {42, 0}, {146, 30}), "Damage 18%", 18, {1, 0.6f, 0.55f, 1},
         TextAlign::Left);
}

void BuildHudCheckScene(Scene& s) {
    // The sky is set only when a renderer exists, so the scene can also be built without one.
    if (Renderer::HasCurrent()) {
        Renderer::Current().SetSky("Day");
    }
    GameObject& eye = s.CreateObject("Eye");
    eye.LookAt({0, 0, -1});
    eye.AddComponent<Camera>();
    // Every widget below is anchored top left, so its offset is also its canvas position: the dial
    // covers x 880 to 1040 and y 260 to 420.
    GameObject& root = s.CreateObject("HUD");
    root.AddComponent<RectLayout>(kTopLeft, kTopLeft, glm::vec2{0, 0}, kCanvasSize);
    Paint(Widget(root, "FuelBar", kTopLeft, {80, 80}, {480, 48}), "bar_fill",
          {0.15f, 0.85f, 0.25f, 1})
        .setFillAmount(0.5f);
    Text(Widget(root, "Name", kTopLeft, {80, 200}, {520, 90}), "Brindor 42", 56,
         {1.0f, 0.85f, 0.1f, 1}, TextAlign::Centre);
    GameObject& go = Widget(root, "Go", kTopLeft, {800, 80}, {300, 100});
    Paint(go, "button", {0.2f, 0.4f, 0.95f, 1});
    go.AddComponent<Button>();
    Caption(go, "GO", 40);
    Sprite& dial = Paint(Widget(root, "Dial", kTopLeft, {880, 260}, {160, 160}), "circle",
                         {0.9f, 0.2f, 0.8f, 1});
    // Without this the dial would fill by the sprite's default method, as the bar above does. The
    // 0.375 is three eighths of the full sweep.
    dial.fillMethod = FillMethod::Radial;
    dial.setFillAmount(0.375f);
}

// `BuildDemoHud` creates no camera, unlike `BuildHudCheckScene`, so it adds only the overlay to
// the demo scene.
void BuildHudDemo(Scene& s) {
    BuildRenderDemo(s);
    BuildDemoHud(s);
}

} // namespace brindor::content
