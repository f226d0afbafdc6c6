#include "platform/vehicle/BusVehicle.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/vehicle/SpeedReading.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

namespace engine {

namespace {

using namespace bullet;

constexpr float kGravity = 9.81f;
constexpr int kWheels = 4; // front left, front right, rear left, rear right
const char* const kWheelNames[kWheels] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};

bool IsFront(int wheel) {
    return wheel < 2;
}

// Where a wheel's suspension is fixed to the body, in the bus object's space: high enough
// that the wheel touches the ground with the body at its clearance once the springs carry
// its weight.
glm::vec3 WheelMount(const BusProfile& p, int wheel) {
    const float x = (wheel % 2 == 0 ? -0.5f : 0.5f) * p.track;
    const float front = -0.5f * p.length() + p.frontOverhang;
    const float z = IsFront(wheel) ? front : front + p.wheelbase;
    const float sag = kGravity / (4 * p.suspensionStiffness);
    return {x, p.wheelRadius + p.suspensionRestLength - sag, z};
}

// The wheels look for the road through the physics world, past the bus itself and past
// trigger volumes.
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(PhysicsWorld& world, const Rigidbody& self) : world_(world), self_(self) {}

    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        const glm::vec3 a = Glm(from), b = Glm(to);
        const float length = glm::length(b - a);
        RaycastHit hit;
        // Every solid in the world is a body (static ones have no mass), which the wheel
        // pushes back on.
        if (!world_.Raycast(a, b - a, length, hit, RaycastFilter{false, &self_}) ||
            !hit.nativeBody) {
            return nullptr;
        }
        result.m_hitPointInWorld = Bt(hit.point);
        result.m_hitNormalInWorld = Bt(hit.normal);
        result.m_distFraction = hit.distance / length;
        return hit.nativeBody;
    }

private:
    PhysicsWorld& world_;
    const Rigidbody& self_;
};

// The drive at full throttle: the most the wheels take from standing, then what the
// engine's power gives at this speed, fading out over the last 5 % below the top speed.
float FullDrive(const BusProfile& p, float speed, float top) {
    if (speed <= 0) {
        return p.maxDriveForce;
    }
    const float fade = std::clamp((top - speed) / (0.05f * top), 0.0f, 1.0f);
    return std::min(p.maxDriveForce, p.enginePower / speed) * fade;
}

} // namespace

struct BusVehicle::Impl {
    Rigidbody* body = nullptr; // found on first use
    std::unique_ptr<WheelRays> rays;
    std::unique_ptr<btRaycastVehicle> vehicle;
    void* chassis = nullptr;
    std::uint32_t generation = 0;
    float steer = 0; // degrees, + = right
    float spin[kWheels] = {};
    GameObject* wheels[kWheels] = {};
    bool wheelsFound = false;

    // Builds the wheels on the current body (again after the body was rebuilt).
    bool Ready(const BusProfile& p, Rigidbody& rb, PhysicsWorld& world) {
        if (vehicle && chassis == rb.nativeBody() && generation == rb.nativeGeneration()) {
            return true;
        }
        vehicle.reset();
        chassis = rb.nativeBody();
        generation = rb.nativeGeneration();
        if (!chassis) {
            return false;
        }
        rays = std::make_unique<WheelRays>(world, rb);
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = p.suspensionStiffness;
        tuning.m_suspensionCompression = p.dampingCompression;
        tuning.m_suspensionDamping = p.dampingRelaxation;
        tuning.m_maxSuspensionTravelCm = p.suspensionTravel * 100;
        tuning.m_frictionSlip = p.tyreGrip;
        tuning.m_maxSuspensionForce = p.mass * kGravity * 1.5f;
        vehicle = std::make_unique<btRaycastVehicle>(tuning, static_cast<btRigidBody*>(chassis),
                                                     rays.get());
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < kWheels; ++i) {
            // Axle along +X makes the wheels roll towards -Z, the bus's forward.
            btWheelInfo& w = vehicle->addWheel(
                Bt(WheelMount(p, i) - rb.centerOfMass), btVector3(0, -1, 0), btVector3(1, 0, 0),
                p.suspensionRestLength, p.wheelRadius, tuning, IsFront(i));
            w.m_rollInfluence = p.rollInfluence;
        }
        vehicle->resetSuspension();
        return true;
    }
};

BusVehicle::BusVehicle() : impl_(std::make_unique<Impl>()) {}
BusVehicle::~BusVehicle() = default;

Rigidbody* BusVehicle::body() const {
    if (!impl_->body) {
        impl_->body = gameObject().GetComponent<Rigidbody>();
    }
    return impl_->body;
}

glm::vec3 BusVehicle::velocity() const {
    const Rigidbody* rb = body();
    return rb ? rb->velocity() : glm::vec3(0);
}

float BusVehicle::speed() const {
    return glm::length(velocity());
}

float BusVehicle::speedReading() const {
    return SpeedReading(velocity());
}

float BusVehicle::forwardSpeed() const {
    return glm::dot(velocity(), gameObject().forward());
}

float BusVehicle::steeringAngle() const {
    return impl_->steer;
}

int BusVehicle::wheelsOnGround() const {
    if (!impl_->vehicle) {
        return 0;
    }
    int n = 0;
    for (int i = 0; i < impl_->vehicle->getNumWheels(); ++i) {
        n += impl_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact;
    }
    return n;
}

void BusVehicle::OnDisabled() {
    impl_->vehicle.reset();
    impl_->chassis = nullptr;
}

void BusVehicle::OnPhysicsStep() {
    Rigidbody* rb = body();
    PhysicsWorld* world = PhysicsWorld::For(gameObject().scene().runtime());
    if (!rb || !world) {
        return;
    }
    if (!rb->inWorld()) {
        world->Sync();
    }
    if (!impl_->Ready(profile, *rb, *world)) {
        return;
    }
    btRaycastVehicle& car = *impl_->vehicle;
    btRigidBody& chassis = *static_cast<btRigidBody*>(impl_->chassis);
    const BusProfile& p = profile;
    static const DrivingControls kNoInput{};
    const DrivingControls& in =
        !takesInput ? kNoInput : (controls ? *controls : DrivingControls::Current());
    const float dt = FrameClock::kFixedStep;
    const glm::vec3 forward = gameObject().forward();
    const float v = glm::dot(rb->velocity(), forward);
    const float speed = std::abs(v);

    // Steering eases towards the wheel's position, within a limit that shrinks with speed.
    const float fade = std::clamp(speed / p.steerFadeSpeed, 0.0f, 1.0f);
    const float limit = p.maxSteerAngle + (p.highSpeedSteerAngle - p.maxSteerAngle) * fade;
    const float target = std::clamp(in.steer, -1.0f, 1.0f) * limit;
    impl_->steer = MoveTowards(impl_->steer, target, p.steerRate * dt);
    for (int i = 0; i < kWheels; ++i) {
        if (IsFront(i)) {
            car.setSteeringValue(-glm::radians(impl_->steer), i); // + turns left in the world
        }
    }

    // Pedals. The throttle against the direction of travel brakes first.
    const float throttle = engineRunning ? std::clamp(in.throttle, 0.0f, 1.0f) : 0.0f;
    float brake = std::clamp(in.brake, 0.0f, 1.0f);
    float drive = 0;
    if (throttle > 0) {
        if (in.reverseGear) {
            if (v > 0.5f) {
                brake = std::max(brake, throttle);
            } else {
                drive = -throttle * FullDrive(p, -v, p.reverseTopSpeed);
            }
        } else if (v < -0.5f) {
            brake = std::max(brake, throttle);
        } else {
            drive = throttle * FullDrive(p, v, p.topSpeed);
        }
    }
    if (brake > 0) {
        drive = 0; // a wheel under drive ignores its brake
    }

    // Rolling resistance, air and engine braking, never enough to reverse the motion.
    if (speed > 0.05f) {
        float resist = p.rollingResistance * p.mass * kGravity + p.airDrag * v * v;
        if (throttle == 0) {
            resist += p.engineBraking;
        }
        const float dv = std::min(resist * dt / p.mass, speed);
        chassis.applyCentralImpulse(Bt(forward * (v > 0 ? -dv : dv) * p.mass));
    }

    // Brakes are impulses per wheel per step. Standing with the throttle up holds the bus.
    float perWheel = brake * p.brakeForce * dt / kWheels;
    if (throttle == 0 && speed < 0.5f) {
        perWheel = std::max(perWheel, 0.3f * p.brakeForce * dt / kWheels);
    }
    const float handbrake = in.handbrake ? p.handbrakeForce * dt / 2 : 0.0f;
    for (int i = 0; i < kWheels; ++i) {
        btWheelInfo& w = car.getWheelInfo(i);
        const bool rear = !IsFront(i);
        car.applyEngineForce(rear ? drive / 2 : 0.0f, i);
        car.setBrake(perWheel + (rear ? handbrake : 0.0f), i);
        w.m_frictionSlip = rear && in.handbrake ? p.tyreGrip * 0.6f : p.tyreGrip;
    }
    if (drive != 0 || brake > 0 || in.handbrake || in.steer != 0) {
        chassis.activate(true);
    }
    car.updateVehicle(dt);
}

void BusVehicle::OnFrame() {
    if (!impl_->wheelsFound) {
        impl_->wheelsFound = true;
        for (int i = 0; i < kWheels; ++i) {
            impl_->wheels[i] = gameObject().FindChild(kWheelNames[i]);
        }
    }
    if (!impl_->vehicle) {
        return;
    }
    const float dt = FrameClock::Current().deltaTime();
    const float v = forwardSpeed();
    for (int i = 0; i < kWheels; ++i) {
        GameObject* wheel = impl_->wheels[i];
        if (!wheel) {
            continue;
        }
        const btWheelInfo& w = impl_->vehicle->getWheelInfo(i);
        const float length = w.m_raycastInfo.m_isInContact ? w.m_raycastInfo.m_suspensionLength
                                                           : w.getSuspensionRestLength();
        // Rolling forwards (-Z) turns the top of the wheel forwards: negative about +X.
        impl_->spin[i] = std::fmod(impl_->spin[i] - v * dt / profile.wheelRadius, 6.2831853f);
        const float steer = IsFront(i) ? impl_->steer : 0.0f;
        wheel->setLocalPosition(WheelMount(profile, i) - glm::vec3(0, length, 0));
        wheel->setLocalRotation(Heading(-steer) *
                                glm::angleAxis(impl_->spin[i], glm::vec3(1, 0, 0)));
    }
}

} // namespace engine
