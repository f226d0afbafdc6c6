/*
 * Assembles a cargo run as one object tree and wires its loading and unloading scripts together.
 * The HUD is settled first, because both scripts are given its pointers. Both bays are then made
 * before either script is added, since the loading script also holds the drop-off bay, its glow
 * and its marker. The drop-off bay is finished completely and only then switched off.
 */
#include "content/CargoBuilder.h"

#include "content/HudWidgets.h"
#include "content/world/RouteProps.h"
#include "mission/RouteTarget.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ShowTweens.h"
#include "stops/LevelFourLoadingScript.h"
#include "stops/LevelFourUnloadingScript.h"

namespace brindor::content {

namespace {

constexpr float kVolumeHeight = 4;
constexpr glm::vec4 kLoadingColour{0.2f, 0.6f, 1.0f, 1};
constexpr glm::vec4 kDropOffColour{0.2f, 0.85f, 0.35f, 1};
constexpr const char* kBayEffect = "ParkingBay/Effect"; // the markings' glow

// Makes a bay's body, trigger volume and guide, handing the guide back through `guide`. The guide
// is a separate child so that course guidance can rename it, tag it and switch it on or off
// without touching the bay and its volume.
engine::GameObject& Bay(engine::GameObject& parent, const char* name, glm::vec3 centre,
                        float heading, glm::vec2 size, const char* icon, glm::vec4 colour,
                        engine::GameObject*& guide) {
    engine::GameObject& bay = parent.scene().CreateObject(name, &parent);
    bay.setPosition(centre);
    bay.setRotation(engine::Heading(heading));
    // The markings' open mouth where the bus drives in, behind it as it stands.
    parent.scene().Spawn(world::ParkingBayPrefab(size), centre, engine::Heading(heading + 180),
                         &bay);
    auto& box = bay.AddComponent<engine::BoxCollider>();
    box.size = {size.x, kVolumeHeight, size.y};
    // Raised by half its height, the box spans 0 to 4 above the bay's origin instead of sinking 2
    // below it.
    box.center = {0, 0.5f * kVolumeHeight, 0};
    box.isTrigger = true;
    guide = &parent.scene().CreateObject("Guide", &bay);
    auto& target = guide->AddComponent<RouteTarget>();
    target.kind = RouteTarget::Kind::CargoBay;
    target.size = size;
    auto& marker = guide->AddComponent<engine::MinimapMarker>();
    marker.icon = icon;
    marker.colour = colour;
    return bay;
}

// A caption over a bar in the centre band, as the parking bar is, switched off.
void Bar(engine::GameObject& root, const char* name, const char* caption, glm::vec2 offset,
         engine::GameObject*& display, engine::Sprite*& bar) {
    // Without a "mainPanel" child the bar hangs directly under the root.
    engine::GameObject* panel = root.FindChild("mainPanel");
    engine::GameObject& parent = panel ? *panel : root;
    engine::Sprite& frame =
        hud::Box(parent, name, {{0.5f, 0}, offset, {480, 64}}, hud::colour::kHudBox, "panel");
    hud::Text(frame.gameObject(), "Text", {{0.5f, 0}, {0, 4}, {440, 26}}, caption,
              hud::font::kCaption);
    hud::Box(frame.gameObject(), "Track", {{0.5f, 1}, {0, -10}, {440, 20}}, hud::colour::kTrack,
             "bar_track");
    bar = &hud::Box(frame.gameObject(), "Bar", {{0.5f, 1}, {0, -10}, {440, 20}},
                    hud::colour::kGreen, "bar_fill");
    bar->fillMethod = engine::FillMethod::Horizontal;
    bar->setFillAmount(0);
    // Caption, track and bar are children of the frame, so this one object stands for the whole
    // display.
    display = &frame.gameObject();
    display->SetActive(false);
}

// Completes a copy of the given HUD. The parking sprite alone decides whether a parking bar is
// made, so a bar given without its sprite is replaced; the loading bar and veil are built anew
// whatever `given` holds.
CargoHud BuildCargoHud(engine::GameObject& root, const CargoHud& given) {
    CargoHud hud = given;
    if (!hud.parkingSprite) {
        Bar(root, "CargoParking", "PARKING", {0, 356}, hud.parkingSprite, hud.parkingBar);
    }
    // This takes the same spot as the parking bar made above, so the two would overlap if shown
    // together.
    Bar(root, "CargoLoading", "LOADING CARGO", {0, 356}, hud.loadingSprite, hud.loadingBar);
    engine::Sprite& veil = hud::Box(root, "CargoFade", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}},
                                    glm::vec4{0, 0, 0, 0}, "fade");
    // The tween takes the veil from clear to opaque black over one second.
    auto& tween = veil.gameObject().AddComponent<engine::ColourTween>();
    tween.from = {0, 0, 0, 0};
    tween.to = {0, 0, 0, 1};
    tween.duration = 1.0f;
    hud.fadeSprite = &veil.gameObject();
    hud.fadeSprite->SetActive(false);
    return hud;
}

} // namespace

BuiltCargo BuildCargoRun(engine::GameObject& parent, const CargoPlacement& at,
                         engine::GameObject* hudRoot, const CargoHud& given) {
    BuiltCargo built;
    engine::Scene& scene = parent.scene();
    engine::GameObject& run = scene.CreateObject("Cargo Run", &parent);
    // With no HUD root nothing is built, and the given pointers, null by default, go to the
    // scripts as they are.
    built.hud = hudRoot ? BuildCargoHud(*hudRoot, given) : given;

    engine::GameObject& loading = Bay(run, "LoadingPlace", at.loading, at.loadingHeading, at.bay,
                                      "cargo", kLoadingColour, built.loadingGuide);
    engine::GameObject& dropOff = Bay(run, "UnLoadingPlace", at.dropOff, at.dropOffHeading, at.bay,
                                      "destination", kDropOffColour, built.dropOffGuide);
    // The forklift stands beside the bay's right-hand side, facing the bus.
    const glm::vec3 beside = loading.TransformPoint({0.5f * at.bay.x + 3.0f, 0, 0});
    // For the default bay this lies 0.5 * 5.2 + 3 = 5.6 to the side of its centre. The forklift's
    // parent is the run, so it does not depend on the loading bay being switched on.
    built.forklift = &scene.Spawn(world::ForkliftPrefab(), beside,
                                  loading.rotation() * engine::Heading(-90), &run);

    auto& load = loading.AddComponent<LevelFourLoadingScript>();
    load.ParkingSprite = built.hud.parkingSprite;
    load.ParkingBar = built.hud.parkingBar;
    load.LoadingSprite = built.hud.loadingSprite;
    load.LoadingBar = built.hud.loadingBar;
    load.FadeSprite = built.hud.fadeSprite;
    // The glow is looked up by its path under the bay, so the markings must already have been
    // spawned there.
    load.EffectOfLoading = loading.FindChild(kBayEffect);
    load.LoadingPlace = &loading;
    load.EffectOfUnLoading = dropOff.FindChild(kBayEffect);
    load.UnLoadingPlace = &dropOff;
    load.ForkLifter = built.forklift;
    load.MinimapIconLoading = built.loadingGuide->GetComponent<engine::MinimapMarker>();
    load.MinimapIconUnLoading = built.dropOffGuide->GetComponent<engine::MinimapMarker>();
    // Hidden on its own account, apart from the bay's switch-off below; the loading script holds
    // pointers to both.
    load.MinimapIconUnLoading->Hide();

    auto& unload = dropOff.AddComponent<LevelFourUnloadingScript>();
    unload.ParkingSprite = built.hud.parkingSprite;
    unload.ParkingBar = built.hud.parkingBar;
    unload.EffectOfUnLoading = load.EffectOfUnLoading;
    unload.UnLoadingPlace = &dropOff;
    // In a course, the guidance set-up later switches the guide under this bay, not the bay
    // itself, so the bay stays off.
    dropOff.SetActive(false);

    built.loadingBay = &loading;
    built.dropOffBay = &dropOff;
    built.loading = &load;
    built.unloading = &unload;
    return built;
}

} // namespace brindor::content
