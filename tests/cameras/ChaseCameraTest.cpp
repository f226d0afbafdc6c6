// The chase camera: where it rests, how it eases after a moving, turning or jumping target,
// and how it starts when switched on or pointed at a new target.
#include "platform/cameras/ChaseCamera.h"

#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

using engine::ChaseCamera;
using engine::GameObject;

namespace {

// Moves its object along its forward at a speed every frame.
struct Drive : engine::Component {
    float speed = 0;
    float turnRate = 0; // degrees a second, + = left
    void OnFrame() override {
        const float dt = engine::Clock().deltaTime();
        gameObject().Rotate({0, turnRate * dt, 0});
        gameObject().Translate(gameObject().forward() * speed * dt);
    }
};

struct Rig {
    engine::Runtime rt;
    GameObject* bus = nullptr;
    GameObject* cam = nullptr;
    ChaseCamera* chase = nullptr;
    Drive* drive = nullptr;

    explicit Rig(bool withTarget = true) {
        rt.scenes().Register(0, "rig", [this, withTarget](engine::Scene& s) {
            bus = &s.CreateObject("Bus");
            drive = &bus->AddComponent<Drive>();
            cam = &s.CreateObject("Camera");
            chase = &cam->AddComponent<ChaseCamera>();
            if (withTarget) {
                chase->setTarget(bus);
            }
        });
        rt.scenes().OpenNow(0);
    }
    float Gap() const { return glm::length(cam->position() - chase->RestingPosition()); }
};

float LookError(const GameObject& cam, glm::vec3 point) {
    return 1 - glm::dot(cam.forward(), glm::normalize(point - cam.position()));
}

} // namespace

TEST(ChaseCamera, RestsBehindAndAboveLookingAtTheTarget) {
    for (float heading : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(heading);
        Rig r;
        r.bus->setPosition({30, 0, -40});
        r.bus->setRotation(engine::Heading(heading));
        r.rt.RunFrames(2);
        // Behind is the target's +Z, turned with it.
        EXPECT_NEAR(glm::length(r.cam->position() - r.bus->TransformPoint(r.chase->offset)), 0,
                    1e-4f);
        EXPECT_LT(LookError(*r.cam, r.bus->TransformPoint(r.chase->lookAt)), 1e-5f);
        EXPECT_NEAR(r.cam->eulerAngles().z, 0, 1e-3f); // level
    }
}

TEST(ChaseCamera, TrailsAMovingTargetAndClosesUpWhenItStops) {
    Rig r;
    r.rt.RunFrames(1);
    r.drive->speed = 30;
    r.rt.RunFrames(90);
    // Easing at 12 a second trails 30 m/s by about 30 / 12 = 2.5 m, and never more.
    const float behind = r.cam->position().z - r.bus->position().z;
    EXPECT_GT(behind, r.chase->offset.z + 1.5f);
    EXPECT_LT(behind, r.chase->offset.z + 3.5f);
    EXPECT_LT(LookError(*r.cam, r.bus->TransformPoint(r.chase->lookAt)), 0.01f);
    r.drive->speed = 0;
    r.rt.RunFrames(60);
    EXPECT_LT(r.Gap(), 0.01f);
}

TEST(ChaseCamera, SwingsRoundATurnInsteadOfJumping) {
    Rig r;
    r.rt.RunFrames(1);
    r.bus->setRotation(engine::Heading(90)); // the bus turns left at once: behind is now +X
    r.rt.RunFrames(1);
    // One frame later the camera has started round, not arrived.
    const glm::vec3 toCam = glm::normalize(r.cam->position() - r.bus->position());
    EXPECT_GT(toCam.z, 0.5f);  // still mostly behind the old heading
    EXPECT_GT(toCam.x, 0.05f); // but on its way round
    r.rt.RunFrames(90);
    EXPECT_LT(r.Gap(), 0.01f);
}

TEST(ChaseCamera, EasesAfterAJumpButStartsInPlaceWhenSwitchedOnOrRetargeted) {
    Rig r;
    r.rt.RunFrames(1);
    r.bus->setPosition({0, 0, -100});
    r.rt.RunFrames(1);
    EXPECT_GT(r.Gap(), 50); // easing: most of the way still to go
    r.rt.RunFrames(60);
    EXPECT_LT(r.Gap(), 0.01f);

    r.cam->SetActive(false);
    r.bus->setPosition({500, 0, 0});
    r.rt.RunFrames(3);
    EXPECT_GT(r.Gap(), 400); // switched off: it stays where it was
    r.cam->SetActive(true);
    r.rt.RunFrames(1);
    EXPECT_LT(r.Gap(), 1e-4f);

    auto& other = r.rt.scene().CreateObject("Other");
    other.setPosition({-300, 0, 0});
    r.chase->setTarget(&other);
    r.rt.RunFrames(1);
    EXPECT_LT(r.Gap(), 1e-4f);
}

TEST(ChaseCamera, WaitsForATargetAndARigidMountFollowsTheFullRotation) {
    Rig r(false);
    r.cam->setPosition({1, 2, 3});
    r.rt.RunFrames(5);
    EXPECT_EQ(r.cam->position(), glm::vec3(1, 2, 3)); // nothing to follow yet

    r.chase->offset = {-0.6f, 2.3f, -5};
    r.chase->lookAt = {-0.6f, 2.0f, -30};
    r.chase->headingSharpness = r.chase->positionSharpness = r.chase->rotationSharpness = 0;
    r.chase->followTilt = true;
    r.chase->setTarget(r.bus);
    r.drive->speed = 20;
    r.drive->turnRate = 30;
    for (int i = 0; i < 30; ++i) {
        r.bus->setLocalEulerAngles({5, r.bus->localEulerAngles().y, -4}); // pitched and rolled
        r.rt.RunFrames(1);
        EXPECT_LT(glm::length(r.cam->position() - r.bus->TransformPoint(r.chase->offset)), 1e-3f);
        EXPECT_LT(LookError(*r.cam, r.bus->TransformPoint(r.chase->lookAt)), 1e-5f);
    }
}
