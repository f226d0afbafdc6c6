#include "content/StopBuilder.h"

#include "content/world/RouteProps.h"
#include "mission/RouteTarget.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stops/DestinationPointScript.h"
#include "stops/PassengerScript.h"
#include "stops/Passengers.h"
#include "stops/PickUpPointScript.h"

#include <string>

namespace brindor::content {

namespace {

constexpr float kVolumeHeight = 4;
constexpr glm::vec4 kPickUpColour{1.0f, 0.8f, 0.15f, 1};
constexpr glm::vec4 kDestinationColour{0.2f, 0.85f, 0.35f, 1};
// A figure's collider: a person's height and girth, standing on the ground. It is moved by
// the walk, so it rides a kinematic body: without one it would be moved among the static
// colliders every step, which costs the frame several times more.
constexpr float kFigureRadius = 0.3f, kFigureHeight = 1.8f;

// A stop volume facing `heading` at `centre`; `guide`, under it, gets its marker and route
// target.
engine::GameObject& Volume(engine::GameObject& parent, const char* name, glm::vec3 centre,
                           float heading, glm::vec2 size, RouteTarget::Kind kind, const char* icon,
                           glm::vec4 colour, engine::GameObject*& guide) {
    engine::GameObject& o = parent.scene().CreateObject(name, &parent);
    o.setPosition(centre);
    o.setRotation(engine::Heading(heading));
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = {size.x, kVolumeHeight, size.y};
    box.center = {0, 0.5f * kVolumeHeight, 0};
    box.isTrigger = true;
    guide = &parent.scene().CreateObject("Guide", &o);
    auto& target = guide->AddComponent<RouteTarget>();
    target.kind = kind;
    target.size = size;
    auto& marker = guide->AddComponent<engine::MinimapMarker>();
    marker.icon = icon;
    marker.colour = colour;
    return o;
}

// The shelter on the kerb to the right of a volume, facing the road, or only its highlight
// where the world has a shelter there; returns the highlight.
engine::GameObject* Shelter(engine::GameObject& volume, float kerb, bool build) {
    const glm::vec3 at = volume.TransformPoint({kerb + 1.0f, 0, 0});
    const glm::quat facingRoad = volume.rotation() * engine::Heading(90);
    engine::GameObject& shelter =
        volume.scene().Spawn(world::StopShelterPrefab(), at, facingRoad, &volume);
    if (!build) {
        for (engine::GameObject* part : shelter.children()) {
            if (part->name() != world::PropParts::kEffect) {
                part->SetActive(false);
            }
        }
    }
    return shelter.FindChild(world::PropParts::kEffect);
}

} // namespace

BuiltStop BuildSingleStop(engine::GameObject& parent, const StopPlacement& at) {
    BuiltStop built;
    engine::Scene& scene = parent.scene();
    engine::GameObject& stop = scene.CreateObject("Single Stop", &parent);

    engine::GameObject& pickUp =
        Volume(stop, "PickUpPoint", at.pickUp, at.pickUpHeading, at.size, RouteTarget::Kind::Stop,
               "stop", kPickUpColour, built.pickUpGuide);
    built.pickUp = &pickUp.AddComponent<PickUpPointScript>();
    built.pickUp->EffectOfPickUp = Shelter(pickUp, at.kerb, at.pickUpShelter);

    engine::GameObject& destination = Volume(
        stop, "DestinationPoint", at.destination, at.destinationHeading, at.size,
        RouteTarget::Kind::Destination, "destination", kDestinationColour, built.destinationGuide);
    built.destination = &destination.AddComponent<DestinationPointScript>();
    built.destination->EffectOnDestination =
        Shelter(destination, at.destinationKerb, at.destinationShelter);
    // The alighting passengers walk past the shelter along the pavement.
    engine::GameObject& follow = scene.CreateObject("FollowPoint", &stop);
    follow.setPosition(destination.TransformPoint({at.destinationKerb, 0, -14}));
    built.destination->FollowPoint = &follow;
    built.followPoint = &follow;
    destination.SetActive(false);

    engine::GameObject& group = scene.CreateObject("Passengers", &stop);
    built.group = &group.AddComponent<Passengers>();
    for (int k = 0; k < Passengers::kGroupSize; ++k) {
        // In a loose row in front of the shelter, facing the road.
        const float along = -3.0f + 1.5f * static_cast<float>(k);
        const float out = (k % 2) ? 0.4f : 0.0f;
        const glm::vec3 spot = pickUp.TransformPoint({at.kerb - out, 0, along});
        engine::GameObject& figure = scene.Spawn(world::PassengerPrefab(at.firstLook + k), spot,
                                                 pickUp.rotation() * engine::Heading(90), &group);
        figure.setName("Passenger " + std::to_string(k + 1));
        auto& rb = figure.AddComponent<engine::Rigidbody>();
        rb.isKinematic = true;
        auto& body = figure.AddComponent<engine::CapsuleCollider>();
        body.radius = kFigureRadius;
        body.height = kFigureHeight;
        body.center = {0, 0.5f * kFigureHeight, 0};
        // The stop's own passengers walking in and boarding are not what leaves its volume.
        engine::Collider::IgnoreCollision(body, *pickUp.GetComponent<engine::BoxCollider>());
        auto& walker = figure.AddComponent<PassengerScript>();
        walker.passengers = built.group;
        walker.pickupPointScript = built.pickUp;
        walker.destinationPointScript = built.destination;
        built.group->passengers[std::size_t(k)] = &figure;
        built.figures[std::size_t(k)] = &figure;
    }
    return built;
}

} // namespace brindor::content
