// The turning decorations, run through the frame loop in a fixture scene: each turns its own
// object a fixed step every frame (not every second) about one of the object's own axes, so a
// prop placed at a slant keeps turning about its slanted axis, under a turned parent too.
#include "bus/Spinners.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using namespace brindor;

struct Spinner {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    glm::vec3 localAxis; // the object's own axis it turns about
    float stepDegrees;   // per frame, the sign by the right-hand rule about that axis
};

// Signed angle in degrees from `a` to `b` about `axis` (all three in world space).
float TurnedAbout(glm::vec3 axis, glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::atan2(glm::dot(glm::cross(a, b), axis), glm::dot(a, b)));
}

// A vector at right angles to the axis, in the object's own frame.
glm::vec3 Across(glm::vec3 axis) {
    return std::abs(axis.x) > 0.5f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
}

TEST(Spinners, EachTurnsItsObjectAFixedStepAFrameAboutItsOwnAxis) {
    const Spinner spinners[] = {
        {"CheckPointRotationScript",
         [](engine::GameObject& o) { o.AddComponent<CheckPointRotationScript>(); },
         {1, 0, 0},
         5.0f},
        {"PlatformRotationScript",
         [](engine::GameObject& o) { o.AddComponent<PlatformRotationScript>(); },
         {0, 1, 0},
         -0.5f},
        {"Rotation", [](engine::GameObject& o) { o.AddComponent<Rotation>(); }, {0, 1, 0}, -0.5f},
    };
    struct Frames {
        int count;
        double seconds; // of each frame
    };
    // 7 frames of 1/30 s, and 7 frames of 1/60 s: the step is by the frame, whatever its length.
    const Frames runs[] = {{7, 1.0 / 30}, {7, 1.0 / 60}, {24, 1.0 / 30}};
    for (const Spinner& s : spinners) {
        for (const Frames& run : runs) {
            SCOPED_TRACE(testing::Message()
                         << s.name << ", " << run.count << " frames of " << run.seconds << " s");
            engine::Runtime rt;
            engine::GameObject* prop = nullptr;
            rt.scenes().Register(0, "spinners", [&](engine::Scene& scene) {
                // A turned stand with the prop on it, itself placed at a slant.
                auto& stand = scene.CreateObject("Stand");
                stand.setEulerAngles({0, 40, 0});
                prop = &scene.CreateObject("Prop");
                prop->SetParent(&stand);
                prop->setLocalEulerAngles({25, -60, 10});
                s.add(*prop);
            });
            rt.scenes().OpenNow(0);
            ASSERT_NE(prop, nullptr);
            const glm::quat start = prop->rotation();
            const glm::vec3 axis = start * s.localAxis;
            const glm::vec3 across = start * Across(s.localAxis);

            for (int i = 0; i < run.count; ++i) {
                rt.Frame(run.seconds);
            }

            const glm::quat end = prop->rotation();
            EXPECT_NEAR(glm::length(end * s.localAxis - axis), 0.0f, 1e-4f)
                << "its own axis stays where it was";
            EXPECT_NEAR(TurnedAbout(axis, across, end * Across(s.localAxis)),
                        float(run.count) * s.stepDegrees, 1e-2f)
                << "turned a step each frame about that axis";
        }
    }
}

} // namespace
