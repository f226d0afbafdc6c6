// Dressing buses: body meshes, hub caps, lamps, indicators, exhaust smoke and the cargo lid.
#include "content/world/BusVisuals.h"

#include "content/world/BusEffects.h"
#include "content/world/GarageBuses.h"
#include "content/world/MeshKit.h"
#include "content/world/Palette.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// Lamps glow; they cast no shadows.
engine::MeshRenderer& Lamp(engine::GameObject& parent, const char* name, glm::vec3 at,
                           glm::vec3 size, glm::vec4 colour) {
    return BoxPart(parent, name, at, size, colour, false);
}

// Built on the first call and then shared by every wheel. Both cylinders are longer than the
// tyre's 0.45 (0.47 and 0.5), so the hub and its darker centre are not buried inside the tyre.
const engine::MeshPtr& HubMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshKit kit;
        kit.Cylinder(glm::mat4(1), 0.3f, 0.47f, Rgb(190, 192, 196), 12);
        kit.Cylinder(glm::mat4(1), 0.12f, 0.5f, Rgb(90, 92, 96), 8);
        return engine::MakeMesh(std::move(kit.data), "hub");
    }();
    return mesh;
}

// Caches one mesh, for the last radius asked for. Calls with 0.5, 0.5, 0.45 and 0.5 build three
// times. The returned reference is to the cache slot itself, so a later call with another radius
// changes what it refers to; copy the pointer to keep a mesh.
const engine::MeshPtr& TyreMesh(float radius) {
    static engine::MeshPtr mesh;
    static float made = -1;
    if (!mesh || made != radius) {
        MeshKit kit;
        kit.Cylinder(glm::mat4(1), radius, 0.45f, Rgb(26, 26, 28), 16);
        mesh = engine::MakeMesh(std::move(kit.data), "tyre");
        made = radius;
    }
    return mesh;
}

// Keeps the intact lid in slot 0 and the damaged one in slot 1, each built when first needed.
const engine::MeshPtr& LidMesh(bool damaged) {
    static engine::MeshPtr meshes[2];
    engine::MeshPtr& m = meshes[damaged ? 1 : 0];
    if (!m) {
        m = engine::MakeMesh(BusLidData(damaged), "cargo lid");
    }
    return m;
}

// The matrix turns the wedge first and then moves it 4 ahead, half its length of 8. In the
// opposite order the half turn would also flip the offset and put the beam behind the lamp.
const engine::MeshPtr& BeamMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshKit kit;
        // A wedge of light widening ahead of the lamp (towards -Z).
        kit.Wedge(glm::rotate(glm::translate(glm::mat4(1), {0, -0.3f, -4.0f}), glm::radians(180.0f),
                              {0, 1, 0}),
                  {1.6f, 0.6f, 8.0f}, glm::vec4(1));
        return engine::MakeMesh(std::move(kit.data), "headlight beam");
    }();
    return mesh;
}

void Lights(engine::GameObject& bus, const engine::BusProfile& p) {
    // The bus faces -Z with its origin at mid-length, so front is negative and -front is the back.
    // A length of 10 gives -5 and 5.
    const float w = p.width(), c = p.groundClearance, front = -0.5f * p.length();
    const float lampY = c + 0.67f;
    // Headlamps: bright lenses and soft beams, off until the game switches them on.
    engine::GameObject& head = Part(bus, BusLights::kHeadlights, {0, 0, 0}, BusLights::kHeadlights);
    for (float side : {-1.0f, 1.0f}) {
        // Inset from the side of the body: a width of 2.5 puts the headlamps at x -0.9 and 0.9.
        const float x = side * (0.5f * w - 0.35f);
        Lamp(head, "Lens", {x, lampY, front - 0.08f}, {0.5f, 0.2f, 0.04f}, Rgb(255, 252, 225));
        engine::GameObject& beam = Part(head, "Beam", {x, lampY, front - 0.1f});
        engine::Material m;
        m.color = Rgb(255, 245, 200, 0.18f);
        beam.AddComponent<engine::MeshRenderer>(BeamMesh(), m, false).castShadows = false;
    }
    // Lenses and beams hang under this one object, so a single switch controls both sides.
    head.SetActive(false);
    // Indicators: amber lamps at the front and back corners, big enough to read from the
    // chase view, and repeaters on both sides at the front and the back. Lit lamps are drawn
    // brighter than their colour so that they glow in the bus's shadow too.
    const glm::vec4 amber{2.0f, 1.1f, 0.1f, 1};
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0 ? BusLights::kLeftIndicator : BusLights::kRightIndicator;
        engine::GameObject& ind = Part(bus, name, {0, 0, 0}, name);
        const float x = side * (0.5f * w - 0.2f);
        Lamp(ind, "Front", {x, lampY + 0.25f, front - 0.07f}, {0.3f, 0.18f, 0.04f}, amber);
        Lamp(ind, "Back", {x, c + 1.3f, -front + 0.08f}, {0.36f, 0.26f, 0.04f}, amber);
        // The repeaters are thin along X rather than Z because they lie on the flanks, standing
        // 0.03 outside them. They sit 1.9 behind the front and 0.8 ahead of the back.
        Lamp(ind, "Side", {side * (0.5f * w + 0.03f), c + 0.7f, front + 1.9f}, {0.04f, 0.14f, 0.4f},
             amber);
        Lamp(ind, "SideBack", {side * (0.5f * w + 0.03f), c + 0.7f, -front - 0.8f},
             {0.04f, 0.14f, 0.4f}, amber);
        // One Blinker on the parent finds all four lamps below it, which keeps them flashing in
        // step.
        ind.AddComponent<Blinker>();
        ind.SetActive(false);
    }
    // Brake lamps over the tail lamps and a high one under the roof's edge; reversing lamps
    // below them. The tail lamps' switch turns them on and off.
    engine::GameObject& brake = Part(bus, BusLights::kBrakeLights, {0, 0, 0});
    engine::GameObject& reverse = Part(bus, BusLights::kReverseLights, {0, 0, 0});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (0.5f * w - 0.35f);
        Lamp(brake, "Lamp", {x, c + 0.95f, -front + 0.08f}, {0.42f, 0.24f, 0.04f},
             {2.2f, 0.12f, 0.1f, 1});
        Lamp(reverse, "Lamp", {x, c + 0.64f, -front + 0.08f}, {0.3f, 0.12f, 0.04f},
             {2.2f, 2.2f, 2.1f, 1});
    }
    // The high lamp is single and central, so it is added outside the loop over the sides.
    Lamp(brake, "High", {0, c + p.size.y - 0.12f, -front + 0.08f}, {0.9f, 0.08f, 0.04f},
         {2.2f, 0.12f, 0.1f, 1});
    brake.SetActive(false);
    reverse.SetActive(false);
    // This must sit on the bus object itself, because TailLamps looks for the BusVehicle on its
    // own object when it starts.
    auto& tail = bus.AddComponent<TailLamps>();
    tail.brakeLights = &brake;
    tail.reverseLights = &reverse;
    // Smoke from the tail pipe.
    engine::GameObject& smoke = Part(
        bus, BusLights::kSmoke, {-0.5f * w + 0.36f, c - 0.05f, -front + 0.1f}, BusLights::kSmoke);
    // The puffs are created as children of this object when the component starts, so they move
    // with the bus.
    smoke.AddComponent<ExhaustSmoke>();
}

// Adds hubs to wheels that already exist and creates none, so the wheels must be in place before
// this runs. A wheel that is missing, or has no tyre, is skipped.
void Wheels(engine::GameObject& bus) {
    for (const char* name : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
        engine::GameObject* wheel = bus.FindChild(name);
        engine::GameObject* tyre = wheel ? wheel->FindChild("Tyre") : nullptr;
        if (!tyre) {
            continue;
        }
        // As a child of the tyre, the hub turns with it and needs no rotation of its own.
        engine::GameObject& hub = Part(*tyre, "Hub", {0, 0, 0});
        hub.AddComponent<engine::MeshRenderer>(HubMesh(), engine::Material{}, false);
    }
}

// The see-through panes over the body's open windows.
void AddGlass(engine::GameObject& bus, int model) {
    engine::GameObject& glass = Part(bus, "Glass", {0, 0, 0});
    engine::Material m;
    m.color = {1, 1, 1, kBusGlassAlpha};
    glass.AddComponent<engine::MeshRenderer>(BusGlassMesh(model), m, false).castShadows = false;
}

} // namespace

// Dresses a bus that already has its wheels. Call it once per bus, since each call adds another
// TailLamps.
void AddBusVisual(engine::GameObject& bus, int model) {
    // Model numbers run from 0 to kBusModelCount - 1. Anything else, such as -1 or the count
    // itself, becomes model 0 before any lookup uses it.
    if (model < 0 || model >= kBusModelCount) {
        model = 0;
    }
    const engine::BusProfile& p = world::BusProfileFor(model);
    AttachMesh(bus, BusBodyMesh(model));
    AddGlass(bus, model);
    Wheels(bus);
    // Model 5 gets a lid whatever its profile says.
    if (model == 5 || p.cargoLid) {
        engine::GameObject* lid = bus.FindChild(BusLights::kLid);
        if (!lid) {
            // An existing lid is reused. A new one has its origin on the upper edge at +X, so
            // turning the object swings the lid about that edge.
            lid = &Part(bus, BusLights::kLid, {0.5f * p.width(), p.groundClearance + p.size.y, 0},
                        BusLights::kLid);
        }
        AttachMesh(*lid, LidMesh(false));
    }
    Lights(bus, p);
}

// Looks parts up by the same names used when dressing the bus. A part that is not found stays
// null, as the lid does on a bus without one, so callers must check each pointer.
BusVisualParts FindBusVisualParts(const engine::GameObject& bus) {
    BusVisualParts parts;
    parts.headlights = bus.FindChild(BusLights::kHeadlights);
    parts.leftIndicator = bus.FindChild(BusLights::kLeftIndicator);
    parts.rightIndicator = bus.FindChild(BusLights::kRightIndicator);
    parts.smoke = bus.FindChild(BusLights::kSmoke);
    parts.lid = bus.FindChild(BusLights::kLid);
    parts.brakeLights = bus.FindChild(BusLights::kBrakeLights);
    parts.reverseLights = bus.FindChild(BusLights::kReverseLights);
    return parts;
}

// Builds a model for show, with its own tyres but no lamps, smoke or TailLamps. A damaged one also
// goes without glass.
engine::GameObject& BuildBusModel(engine::Scene& scene, int model, bool damaged,
                                  engine::GameObject* parent) {
    if (model < 0 || model >= kBusModelCount) {
        model = 0;
    }
    const engine::BusProfile& p = world::BusProfileFor(model);
    engine::GameObject& root = scene.CreateObject(
        std::string(damaged ? "Damaged " : "") + std::string(BusModelName(model)), parent);
    AttachMesh(root, BusBodyMesh(model, damaged));
    if (!damaged) {
        AddGlass(root, model);
    }
    // With length 10, front overhang 2 and wheelbase 5, the axles fall at z -3 and 2.
    const float frontAxle = -0.5f * p.length() + p.frontOverhang;
    // A centre height equal to the wheel radius rests the tyres on y 0 of the root.
    const float x = 0.5f * p.track, y = p.wheelRadius;
    // Counts tyres in build order: front left 0, front right 1, rear left 2, rear right 3. The
    // damaged case below relies on this order to pick the front right one.
    int n = 0;
    for (float z : {frontAxle, frontAxle + p.wheelbase}) {
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject& tyre = Part(root, "Tyre", {side * x, y, z});
            // Lays the cylinder's axis across the bus, from Y to X.
            tyre.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
            // A wreck sits on a flat tyre.
            if (damaged && n == 1) {
                tyre.setLocalPosition({side * x, y * 0.8f, z});
                tyre.setLocalScale({1, 1, 0.8f});
            }
            tyre.AddComponent<engine::MeshRenderer>(TyreMesh(p.wheelRadius), engine::Material{},
                                                    false);
            Part(tyre, "Hub", {0, 0, 0})
                .AddComponent<engine::MeshRenderer>(HubMesh(), engine::Material{}, false);
            ++n;
        }
    }
    if (p.cargoLid) {
        engine::GameObject& lid =
            Part(root, BusLights::kLid, {0.5f * p.width(), p.groundClearance + p.size.y, 0});
        AttachMesh(lid, LidMesh(damaged));
    }
    return root;
}

} // namespace brindor::world
