/*
 * Assembles a drivable bus from scene objects, using the measurements in a BusProfile. BuildBus
 * creates and poses a root object, while BusPrefab wraps the same assembly for later spawning;
 * both leave the physics body, vehicle and child parts to AddBusParts. Children are placed in the
 * root's space, where y = 0 is the ground and -Z the front.
 */
#include "platform/vehicle/BusBuilder.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/physics/ShapeHint.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusVehicle.h"

namespace engine {

namespace {

GameObject& Part(GameObject& root, const char* name, glm::vec3 localPosition) {
    GameObject& o = root.scene().CreateObject(name, &root);
    o.setTag(name);
    o.setLocalPosition(localPosition);
    return o;
}

void Marker(GameObject& root, const char* name, glm::vec3 localPosition, glm::vec3 size) {
    auto& box = Part(root, name, localPosition).AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = true;
}

// The name must match one that BusVehicle looks up, because its OnFrame moves and turns this
// object. The cylinder sits on a child so that its quarter turn survives when the wheel's own
// rotation is overwritten.
void Wheel(GameObject& root, const char* name, const BusProfile& p, glm::vec3 localPosition) {
    GameObject& wheel = root.scene().CreateObject(name, &root);
    wheel.setLocalPosition(localPosition);
    // The tyre's cylinder stands along its Y axis; turned a quarter about Z it lies along the
    // axle.
    GameObject& tyre = root.scene().CreateObject("Tyre", &wheel);
    tyre.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto& hint = tyre.AddComponent<ShapeHint>();
    hint.kind = ShapeHint::Kind::Cylinder;
    hint.radius = p.wheelRadius;
    hint.height = 0.45f;
    hint.colour = {0.1f, 0.1f, 0.1f, 1};
}

} // namespace

void AddBusParts(GameObject& root, const BusProfile& p) {
    const float w = p.width(), h = p.size.y, l = p.length();
    // With the default profile this is 0.35 + 0.5 × 3.3 = 2.0 m above the ground.
    const float bodyMid = p.groundClearance + 0.5f * h;
    root.setTag(BusParts::kBodyTag);

    auto& rb = root.AddComponent<Rigidbody>();
    rb.mass = p.mass;
    rb.centerOfMass = {0, p.centreOfMassHeight, 0};
    rb.angularDrag = 0.1f;
    rb.canSleep = false;      // the wheels hold it; it must answer the controls at once
    rb.sweepThreshold = 0.2f; // 10 m/s and up: swept against thin walls and kerbs

    auto& body = root.AddComponent<BoxCollider>();
    body.size = p.size;
    body.center = {0, bodyMid, 0};
    body.material.friction = 0.5f;

    auto& hint = root.AddComponent<ShapeHint>();
    hint.halfExtents = 0.5f * p.size;
    hint.center = body.center;
    hint.colour = p.colour;

    // BusVehicle builds its wheels from its own copy of the profile at a physics step, so the copy
    // must be filled in before then.
    auto& vehicle = root.AddComponent<BusVehicle>();
    vehicle.profile = p;

    const glm::vec3 bumper{w - 0.3f, 1.0f, 0.8f};
    Marker(root, BusParts::kFrontMarker, {0, bodyMid, -0.5f * l + 0.5f}, bumper);
    Marker(root, BusParts::kBackMarker, {0, bodyMid, 0.5f * l - 0.5f}, bumper);
    // By default -6 + 2.7 = -3.3, with the rear axle at 2.7. WheelMount in BusVehicle computes the
    // same positions, so the two must change together.
    const float frontAxle = -0.5f * l + p.frontOverhang;
    const glm::vec3 axle{w - 0.3f, 1.0f, 1.2f};
    // The axle names differ from the bumper names only in letter case, so comparisons must respect
    // case.
    Marker(root, BusParts::kFrontAxleMarker, {0, bodyMid, frontAxle}, axle);
    Marker(root, BusParts::kRearAxleMarker, {0, bodyMid, frontAxle + p.wheelbase}, axle);

    // Doors on the right (+X) side: one by the driver, one in the middle.
    Part(root, BusParts::kBoardingPoint, {0.5f * w + 0.6f, 0, -0.5f * l + 1.2f});
    Part(root, BusParts::kExitPoint, {0.5f * w + 0.6f, 0, 0.5f});

    const float rear = frontAxle + p.wheelbase;
    const float x = 0.5f * p.track, y = p.wheelRadius;
    Wheel(root, "Wheel FL", p, {-x, y, frontAxle});
    Wheel(root, "Wheel FR", p, {x, y, frontAxle});
    Wheel(root, "Wheel RL", p, {-x, y, rear});
    Wheel(root, "Wheel RR", p, {x, y, rear});

    if (p.cargoLid) {
        GameObject& lid = Part(root, BusParts::kLid, {0.5f * w, p.groundClearance + h, 0});
        auto& lidHint = lid.AddComponent<ShapeHint>();
        lidHint.halfExtents = {0.5f * w, 0.05f, 0.3f * l};
        // The lid's origin lies on the right roof edge; shifting the box half a width left covers
        // the roof and lets the lid swing about that edge.
        lidHint.center = {-0.5f * w, 0.05f, 0};
        lidHint.colour = p.colour * 0.8f;
    }
}

GameObject& BuildBus(Scene& scene, const BusProfile& profile, glm::vec3 position,
                     float headingDegrees, std::string name) {
    GameObject& root = scene.CreateObject(std::move(name));
    root.setPosition(position);
    root.setRotation(Heading(headingDegrees));
    AddBusParts(root, profile);
    return root;
}

// The profile is read at each spawn, so later changes to it appear in buses spawned afterwards.
Prefab BusPrefab(const BusProfile& profile) {
    return Prefab{"Bus", [&profile](GameObject& root) { AddBusParts(root, profile); }};
}

} // namespace engine
