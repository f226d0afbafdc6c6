// Switching the world's detail by the camera's distance: small things and detailed buildings
// near it, plain stand-ins away from it, with a margin so nothing flickers at the edge.
#include "content/world/DetailDistance.h"

#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using brindor::world::DetailDistance;

TEST(DetailDistance, DetailNearTheEyeStandInsAwayFromItAndAMarginBetween) {
    engine::Runtime rt;
    engine::MeshRenderer *detail = nullptr, *standIn = nullptr, *facade = nullptr;
    DetailDistance* switches = nullptr;
    rt.scenes().Register(0, "cells", [&](engine::Scene& s) {
        auto put = [&](const char* name, glm::vec3 at) {
            auto& o = s.CreateObject(name);
            o.setPosition(at);
            return &o.AddComponent<engine::MeshRenderer>(engine::UnitBox(), engine::Material{},
                                                         true);
        };
        // A building's detail and its stand-in share a place 100 m east of the origin.
        detail = put("detail", {100, 0, 0});
        standIn = put("far", {100, 0, 0});
        facade = put("facade", {100, 0, 0});
        switches = &s.CreateObject("switches").AddComponent<DetailDistance>();
        switches->nearOnly = {detail};
        switches->farOnly = {standIn};
        switches->facades = {facade};
    });
    rt.scenes().OpenNow(0);
    ASSERT_LT(switches->facadeDistance, switches->nearDistance);
    struct Step {
        float eyeX; // the eye walks along x
        bool detail, standIn, facade;
    };
    const float n = switches->nearDistance, m = switches->margin, f = switches->facadeDistance;
    const Step walk[] = {
        {100, true, false, true},                 // right by it
        {100 - f - 0.5f * m, true, false, true},  // in the facades' margin: as it was
        {100 - f - m - 1, true, false, false},    // past it: facades off
        {100 - n - 0.5f * m, true, false, false}, // in the margin: as it was
        {100 - n - m - 1, false, true, false},    // beyond: the stand-in
        {100 - n - 0.5f * m, false, true, false}, // back into the margin: still the stand-in
        {100 - n + 1, true, false, false},        // near again
        {-2000, false, true, false},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(s.eyeX);
        switches->Apply({s.eyeX, 30, 0}); // height does not count
        EXPECT_EQ(detail->enabled(), s.detail);
        EXPECT_EQ(standIn->enabled(), s.standIn);
        EXPECT_EQ(facade->enabled(), s.facade);
    }
}
