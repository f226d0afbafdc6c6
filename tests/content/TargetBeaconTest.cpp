// The beacon over the course's current target: it stands where the target is, reads from
// 200 m (wide and tall enough on the screen), fades up close (its lamp hidden), and hides
// without a target.
#include "content/TargetBeacon.h"

#include "mission/RouteTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"

#include <cmath>
#include <gtest/gtest.h>

using brindor::RouteTarget;
using brindor::content::TargetBeacon;

TEST(TargetBeacon, StandsOverTheCurrentTargetAndReadsFromAfar) {
    struct Case {
        float distance;
        float minWidthPixels, minHeightPixels;
    };
    const Case cases[] = {{200, 6, 150}, {400, 6, 80}, {60, 6, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        engine::Runtime rt;
        TargetBeacon* beacon = nullptr;
        engine::GameObject* target = nullptr;
        engine::Camera* camera = nullptr;
        rt.scenes().Register(0, "t", [&](engine::Scene& s) {
            auto& eye = s.CreateObject("camera");
            eye.setPosition({0, 5, c.distance});
            camera = &eye.AddComponent<engine::Camera>();
            target = &s.CreateObject("stand");
            target->setPosition({0, 0.1f, 0});
            target->AddComponent<RouteTarget>();
            beacon = &brindor::content::BuildTargetBeacon(s);
        });
        rt.scenes().OpenNow(0);
        rt.RunFrames(1);
        ASSERT_TRUE(beacon->column->activeInHierarchy());
        EXPECT_NEAR(beacon->gameObject().position().x, 0, 1e-4);
        EXPECT_NEAR(beacon->gameObject().position().z, 0, 1e-4);
        // Its size on a 720-pixel-high view through the camera's field of view.
        const float pixelsPerMetre =
            720 / (2 * c.distance * std::tan(glm::radians(camera->fieldOfView) / 2));
        const glm::vec3 size = beacon->column->localScale();
        EXPECT_GE(size.x * pixelsPerMetre, c.minWidthPixels);
        EXPECT_GE(size.y * pixelsPerMetre, c.minHeightPixels);
        EXPECT_GT(beacon->column->GetComponent<engine::MeshRenderer>()->material.color.a, 0.3f);
        EXPECT_TRUE(beacon->lamp->activeInHierarchy());

        // Up close it fades and its lamp, which would hang in front of the camera, goes; with
        // no target it all goes.
        camera->gameObject().setPosition({0, 5, 8});
        rt.RunFrames(1);
        EXPECT_LT(beacon->column->GetComponent<engine::MeshRenderer>()->material.color.a, 0.1f);
        EXPECT_TRUE(beacon->column->activeInHierarchy());
        EXPECT_FALSE(beacon->lamp->activeInHierarchy());
        camera->gameObject().setPosition({0, 5, c.distance});
        rt.RunFrames(1);
        EXPECT_TRUE(beacon->lamp->activeInHierarchy()) << "back from afar, it shows again";
        target->SetActive(false);
        rt.RunFrames(1);
        EXPECT_FALSE(beacon->column->activeInHierarchy());
        EXPECT_FALSE(beacon->lamp->activeInHierarchy());
    }
}
