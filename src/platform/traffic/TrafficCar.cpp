#include "platform/traffic/TrafficCar.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/traffic/CarController.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficFocus.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<TrafficCar*>& Registry() {
    static std::vector<TrafficCar*> all;
    return all;
}

constexpr float kKnockedDrag = 1.0f;
// Steps on the road before a car may leave the physics: by then it has settled on its
// springs of contact, and the height it keeps off the physics is the height it rests at.
constexpr int kSettleSteps = 25;
// Steps after coming back on the physics in which meeting a static collider (the road) is
// no hit: the contact is new to the physics but the car has been on that road all along.
constexpr int kLandingSteps = 5;
// How far a ground box's top may stand above the car's underside and still be the ground
// under it, not a kerb or a wall it drives into.
constexpr float kGroundTolerance = 0.15f;
constexpr float kDrivingAngularDrag = 0.5f;
// Rotation about Y stays free, since that is how the car turns.
constexpr RigidbodyConstraints kUpright =
    RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;

// The heading of a direction seen from above: 0 along -Z, counter-clockwise positive.
float HeadingOf(glm::vec3 d) {
    // A direction along +X gives -90 degrees, so a turn to the right is negative.
    return std::atan2(-d.x, -d.z);
}

// Brings a difference of headings to the short way round: 340 degrees becomes -20.
float WrapAngle(float a) {
    constexpr float kPi = 3.14159265f;
    while (a > kPi) {
        a -= 2 * kPi;
    }
    while (a < -kPi) {
        a += 2 * kPi;
    }
    return a;
}

// The lowest and highest world height of a box collider's corners.
glm::vec2 HeightSpan(const Collider& c) {
    const ColliderShape s = c.shape();
    glm::vec2 span{1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            c.center + glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1) * s.halfExtents;
        const float y = c.gameObject().TransformPoint(corner).y;
        span = {std::min(span.x, y), std::max(span.y, y)};
    }
    return span;
}

} // namespace

const std::vector<TrafficCar*>& TrafficCar::All() {
    return Registry();
}

void TrafficCar::OnEnabled() {
    Registry().push_back(this);
}

void TrafficCar::OnDisabled() {
    std::erase(Registry(), this);
}

// A null result is not kept, so the lookup is repeated on the next call.
CarController* TrafficCar::controller() const {
    if (!controller_) {
        controller_ = gameObject().GetComponent<CarController>();
    }
    return controller_;
}

Rigidbody* TrafficCar::body() const {
    if (!body_) {
        body_ = gameObject().GetComponent<Rigidbody>();
    }
    return body_;
}

void TrafficCar::OnStart() {
    if (path && placeAtStart) {
        distance_ = path->Wrap(startDistance);
        PlaceOnLane();
    } else if (path) {
        // No earlier distance is known yet, so the whole lane is searched.
        distance_ = path->Project(gameObject().position());
    }
    if (auto* rb = body()) {
        rb->setConstraints(kUpright);
    }
}

void TrafficCar::PlaceOnLane() {
    GameObject& o = gameObject();
    o.setPosition(path->PointAt(distance_));
    o.setRotation(Heading(glm::degrees(HeadingOf(path->DirectionAt(distance_)))));
}

// Static ground met from above: a box with no body whose top is no higher than the car's
// underside. Driving from one ground box onto the next makes a new contact at the car's
// whole speed, which is no hit.
bool TrafficCar::IsGroundUnder(const Collision& collision) const {
    const Collider* ground = collision.collider;
    const auto* own = gameObject().GetComponent<BoxCollider>();
    if (!ground || !own || ground->attachedRigidbody() ||
        ground->shape().kind != ColliderShape::Kind::Box) {
        return false;
    }
    return HeightSpan(*ground).y <= HeightSpan(*own).x + kGroundTolerance;
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    if (collision.relativeSpeed < knockSpeed || IsGroundUnder(collision)) {
        return;
    }
    if (landing_ > 0 && collision.other && !collision.other->GetComponent<Rigidbody>()) {
        return; // back on the physics: the road it drives on is met again, not hit
    }
    knocked_ = true;
    knockedFor_ = knockedSeconds;
    if (auto* car = controller()) {
        car->SetKinematic(false); // a knocked car slides and spins under the physics
    }
    arrived_ = false;
    if (auto* rb = body()) {
        rb->setConstraints(RigidbodyConstraints::None);
        rb->drag = kKnockedDrag; // whichever side it ends up on, it comes to rest
        rb->angularDrag = kKnockedDrag;
    }
    if (auto* car = controller()) {
        car->gripScale = 0.3f;
        car->Move(0, 0, 0, 0);
    }
}

void TrafficCar::Recover() {
    GameObject& o = gameObject();
    knocked_ = false;
    // An up vector below 0.95 means a tilt of more than about 18 degrees.
    if (o.up().y < 0.95f) {
        // Tipped: stand it up where it lies, facing the way it points.
        o.setRotation(Heading(glm::degrees(HeadingOf(o.forward()))));
        o.Translate({0, 0.3f, 0});
    }
    if (auto* rb = body()) {
        rb->setAngularVelocity(glm::vec3(0));
        rb->setConstraints(kUpright);
        rb->drag = 0;
        rb->angularDrag = kDrivingAngularDrag;
    }
    if (auto* car = controller()) {
        car->gripScale = 1.0f;
    }
    if (path) {
        // The knock may have carried the car far from its old distance, so the whole lane is
        // searched rather than a window.
        distance_ = path->Project(o.position());
    }
}

// Returns the smallest bumper-to-bumper gap found, or -1 when nothing is in reach. Knocked cars
// are skipped in the registry because their lane distance stands still meanwhile; the ray finds
// them instead.
float TrafficCar::GapAhead(float speed) {
    float gap = -1;
    auto keep = [&gap](float g) {
        if (gap < 0 || g < gap) {
            gap = g;
        }
    };
    for (const TrafficCar* other : Registry()) {
        if (other == this || other->path != path || other->knocked_ ||
            &other->gameObject().scene() != &gameObject().scene()) {
            continue;
        }
        // On a loop every car is ahead somewhere: only the nearer half of the lap counts.
        const float ahead = path->Ahead(distance_, other->distance_);
        const float reach = path->loop() ? std::min(200.0f, 0.5f * path->length()) : 200.0f;
        if (ahead > 0 && ahead < reach) {
            // Lane distances are between car centres: 20 m apart at 4.4 m long each leaves 15.6 m.
            keep(std::max(0.0f, ahead - 0.5f * (length + other->length)));
        }
    }
    // Anything else that moves (the bus, a knocked car) straight ahead.
    PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().runtime());
    const Rigidbody* self = body();
    GameObject& o = gameObject();
    RaycastHit hit;
    const float reach = minGap + speed * timeGap + 8;
    // The ray starts at the front bumper, so its distance is already the gap. Hits without a
    // rigidbody, such as plain scenery, don't count.
    if (world &&
        world->Raycast(o.TransformPoint({0, 0.6f, -0.5f * length}), o.forward(), reach, hit,
                       RaycastFilter{false, self}) &&
        hit.rigidbody()) {
        keep(hit.distance);
    }
    return gap;
}

// Far from the focus a car needs no contacts: it leaves the physics solve until it comes
// near again. A car off the road (falling, tipped, knocked) stays on the physics until it
// has stood on the road for a moment; one that finds no road under it off the physics (a
// kerb too high, an edge) goes back on the physics.
void TrafficCar::UpdateDetail(CarController& car) {
    GameObject& o = gameObject();
    const TrafficFocus* focus = TrafficFocus::Nearest(o.scene(), o.position());
    bool far = false;
    if (focus) {
        const glm::vec3 d = focus->gameObject().position() - o.position();
        const float distance = std::sqrt(d.x * d.x + d.z * d.z);
        far = car.kinematic() ? distance >= focus->nearRadius && car.grounded()
                              : distance > focus->farRadius && onRoadSteps_ >= kSettleSteps;
    }
    onRoadSteps_ = car.grounded() && !car.kinematic() ? onRoadSteps_ + 1 : 0;
    if (far == car.kinematic()) {
        return;
    }
    car.SetKinematic(far);
}

void TrafficCar::OnPhysicsStep() {
    CarController* car = controller();
    if (!car) {
        return;
    }
    const float dt = FrameClock::kFixedStep;
    GameObject& o = gameObject();
    const float v = car->forwardSpeed();
    if (knocked_) {
        knockedFor_ -= dt;
        car->Move(0, 0, 0, 0.5f);
        const Rigidbody* rb = body();
        if (knockedFor_ <= 0 && (!rb || rb->speed() < 1.0f)) {
            Recover();
        }
        return;
    }
    if (!path || path->length() <= 0) {
        car->Move(0, 0, -1, 1);
        return;
    }
    if (car->kinematic()) {
        landing_ = kLandingSteps;
    } else if (landing_ > 0) {
        --landing_;
    }
    UpdateDetail(*car);
    distance_ = path->Project(o.position(), distance_, 10, 30);

    // How fast it may go: its own speed, the end of an open lane, the bend ahead, the gap.
    float desired = cruiseSpeed;
    if (!path->loop()) {
        const float left = path->length() - distance_;
        desired =
            std::min(desired, std::sqrt(2 * comfortDeceleration * std::max(0.0f, left - 0.5f)));
        arrived_ = left < 1.0f && std::abs(v) < 0.3f;
    }
    const float look = std::max(8.0f, 1.5f * std::abs(v));
    const float bend = std::abs(WrapAngle(HeadingOf(path->DirectionAt(distance_ + look)) -
                                          HeadingOf(path->DirectionAt(distance_))));
    if (bend > 0.05f) {
        desired = std::min(desired, std::sqrt(bendAcceleration * look / bend));
    }
    gap_ = GapAhead(std::abs(v));
    if (gap_ >= 0) {
        desired = std::min(desired, std::max(0.0f, (gap_ - minGap) / timeGap));
    }

    // Steering: towards a point ahead on the lane (pure pursuit on a bicycle model).
    const glm::vec3 aim = path->PointAt(distance_ + std::max(5.0f, 0.8f * std::abs(v)));
    glm::vec3 to = aim - o.position();
    to.y = 0;
    float steer = 0;
    if (glm::length(to) > 0.1f) {
        const float alpha = WrapAngle(HeadingOf(to) - HeadingOf(o.forward()));
        const float curvature = 2 * std::sin(alpha) / glm::length(to);
        const float angle = glm::degrees(std::atan(curvature * car->wheelbase));
        steer = std::clamp(-angle / car->maxSteerAngle, -1.0f, 1.0f);
    }

    const float error = desired - v;
    const float accelerator = std::clamp(error * 0.5f, 0.0f, 1.0f);
    const float brake = error < -0.3f ? std::clamp(error * 0.4f, -1.0f, 0.0f) : 0.0f;
    const bool hold = desired < 0.1f && std::abs(v) < 0.5f;
    car->Move(steer, accelerator, hold ? 0.0f : brake, hold ? 1.0f : 0.0f);
}

} // namespace engine
