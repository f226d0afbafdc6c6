// Leaving out what lies behind occluders: which pieces and meshes the frame's plan drops (and
// which it still casts shadows from), and that the picture is the same with the culling on
// and off.
#include "RenderFixture.h"
#include "platform/render/FrameGather.h"
#include "platform/render/Occluder.h"
#include "platform/render/SkyDome.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace engine;
using namespace test;

// A building: a static box with an occluder a little inside it.
void Building(Scene& s, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
    MeshRenderer& r = Put(s, "building", UnitBox(), at, size, colour, true);
    r.gameObject().AddComponent<Occluder>(glm::vec3(0), glm::vec3(0.98f));
}

bool Holds(const Bounds& b, glm::vec3 p) {
    return glm::all(glm::greaterThanEqual(p, b.min)) && glm::all(glm::lessThanEqual(p, b.max));
}

template <class Draws> bool AnyHolds(const Draws& draws, glm::vec3 p) {
    return std::any_of(draws.begin(), draws.end(),
                       [&](const BatchDraw& d) { return Holds(d.bounds, p); });
}

std::size_t Copies(const std::vector<InstanceRun>& runs) {
    std::size_t n = 0;
    for (const InstanceRun& r : runs) {
        n += r.count;
    }
    return n;
}

// A wall 20 m ahead of an eye 2 m up at the origin: an occluder only, drawing nothing.
GameObject& Wall(Scene& s) {
    GameObject& wall = s.CreateObject("wall");
    wall.AddComponent<Occluder>(glm::vec3(0, 5, -20), glm::vec3(20, 10, 1));
    return wall;
}

FrameGather::Settings GatherSettings() {
    FrameGather::Settings settings;
    settings.outputSize = {320, 180};
    settings.sky = &SkyPresets().front();
    settings.quality = &QualityPresets()[3];
    return settings;
}

// The wall, with a static and a moving box behind it and one of each beside it.
TEST(OcclusionCulling, HiddenThingsLeaveTheViewButStillCastShadows) {
    Runtime rt;
    const Camera* eye = nullptr;
    GameObject* wall = nullptr;
    rt.scenes().Register(0, "occlusion", [&](Scene& s) {
        wall = &Wall(s);
        Put(s, "static behind", UnitBox(), {4, 1, -40}, {2, 2, 2}, {1, 1, 1, 1}, true);
        Put(s, "static beside", UnitBox(), {30, 1, -40}, {2, 2, 2}, {1, 1, 1, 1}, true);
        Put(s, "moving behind", UnitBox(), {2, 1, -45}, {2, 2, 2}, {1, 1, 1, 1});
        Put(s, "moving beside", UnitBox(), {-30, 1, -40}, {2, 2, 2}, {1, 1, 1, 1});
        eye = &Eye(s, {0, 2, 0}, {0, 2, -20});
    });
    rt.scenes().OpenNow(0);
    FrameGather::Settings settings = GatherSettings();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "culling on" : "culling off");
        settings.occlusionCulling = on;
        FrameGather gather;
        FramePlan plan;
        gather.Gather(rt.scene(), eye, settings, plan);
        ASSERT_TRUE(plan.shadows);
        EXPECT_EQ(plan.piecesOccluded, on ? 1 : 0);
        EXPECT_EQ(plan.objectsOccluded, on ? 1 : 0);
        EXPECT_EQ(AnyHolds(plan.staticOpaque, {4, 1, -40}), !on);
        EXPECT_TRUE(AnyHolds(plan.staticOpaque, {30, 1, -40}));
        EXPECT_EQ(Copies(plan.opaque), on ? 1u : 2u);
        // The shadow map still gets everything: hidden things may throw shadows into view.
        EXPECT_TRUE(AnyHolds(plan.staticCasters, {4, 1, -40}));
        EXPECT_EQ(Copies(plan.casters), 2u);
    }
    // Moved aside, the wall hides nothing.
    wall->setPosition({60, 0, 0});
    settings.occlusionCulling = true;
    FrameGather gather;
    FramePlan plan;
    gather.Gather(rt.scene(), eye, settings, plan);
    EXPECT_EQ(plan.piecesOccluded + plan.objectsOccluded, 0);
    EXPECT_EQ(Copies(plan.opaque), 2u);
}

bool Lists(const std::vector<std::uint32_t>& patches, int ring, int segment) {
    return std::find(patches.begin(), patches.end(),
                     static_cast<std::uint32_t>(ring * SkyDome::kSegments + segment)) !=
           patches.end();
}

// The wall, seen from 2 m up, hides the sky from 6 degrees below the horizon to 22
// above it, 27 degrees either side of straight ahead: the patch of the dome from 4 to 8 degrees
// up and from straight ahead (-Z) to 11 degrees left of it (ring 6, segment 16) is left out, but
// only with culling on, only up to the far plane (beyond it the wall is not drawn) and only for
// cameras that draw a sky. The one from 30 to 45 degrees up, above the wall, stays.
TEST(OcclusionCulling, TheSkyBehindOccludersIsLeftOut) {
    Runtime rt;
    Camera* eye = nullptr;
    rt.scenes().Register(0, "sky", [&](Scene& s) {
        Wall(s);
        eye = &Eye(s, {0, 2, 0}, {0, 2, -20});
    });
    rt.scenes().OpenNow(0);
    FrameGather::Settings settings = GatherSettings();
    ASSERT_EQ(SkyDome::kElevations[6], 4.0f);
    ASSERT_EQ(SkyDome::kElevations[10], 30.0f);
    struct Case {
        const char* name;
        bool culling;
        float farClip;
        bool drawSky;
        bool behindListed;
    };
    const Case cases[] = {
        {"culling on", true, 500, true, false},
        {"culling off", false, 500, true, true},
        {"the wall beyond the far plane", true, 18, true, true},
        {"a camera without a sky", true, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.occlusionCulling = c.culling;
        eye->farClip = c.farClip;
        eye->drawSky = c.drawSky;
        FrameGather gather;
        FramePlan plan;
        gather.Gather(rt.scene(), eye, settings, plan);
        EXPECT_EQ(Lists(plan.skyPatches, 6, 16), c.behindListed);
        EXPECT_EQ(Lists(plan.skyPatches, 10, 16), c.drawSky);
    }
}

// Streets of buildings with things behind them, beside them, above them and past their
// edges, static and moving: the picture with occlusion culling is the one without.
TEST_F(RenderTest, OcclusionCullingLeavesThePictureAsItWas) {
    Open([&](Scene& s) {
        Put(s, "ground", UnitPlane(), {0, 0, -60}, {200, 1, 200}, {0.35f, 0.6f, 0.3f, 1}, true);
        Building(s, {-6, 6, -18}, {10, 12, 8}, {0.8f, 0.7f, 0.6f, 1});
        Building(s, {7, 9, -22}, {12, 18, 10}, {0.6f, 0.6f, 0.7f, 1});
        Building(s, {0, 4, -45}, {40, 8, 6}, {0.7f, 0.5f, 0.5f, 1});
        for (int i = 0; i < 8; ++i) {
            const float x = -24 + 7.0f * static_cast<float>(i);
            // Behind the buildings, some peeking out past their edges or over their tops.
            Put(s, "static", UnitBox(), {x, 1.5f, -60}, {3, 3, 3}, {0.9f, 0.1f, 0.1f, 1}, true);
            Put(s, "tall", UnitBox(), {x + 2, 6, -70}, {1, 12, 1}, {0.9f, 0.9f, 0.1f, 1}, true);
            Put(s, "moving", UnitBox(), {x + 1, 1, -30}, {2, 2, 4}, {0.1f, 0.2f, 0.9f, 1});
            Put(s, "drum", UnitCylinder(), {x - 2, 1, -55}, {1, 2, 1}, {0.9f, 0.5f, 0.1f, 1});
        }
        Eye(s, {0, 2, 0}, {0, 3, -30});
    });
    renderer().SetQualityLevel(3);
    renderer().SetOcclusionCulling(false);
    const Image off = Shot(2);
    const RenderStats offStats = renderer().stats();
    renderer().SetOcclusionCulling(true);
    const Image on = Shot(2);
    const RenderStats onStats = renderer().stats();
    EXPECT_EQ(offStats.piecesOccluded + offStats.objectsOccluded, 0);
    EXPECT_GT(onStats.piecesOccluded, 0);
    EXPECT_GT(onStats.objectsOccluded, 0);
    EXPECT_LT(onStats.triangles, offStats.triangles);
    ASSERT_EQ(on.rgba.size(), off.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < on.rgba.size(); ++i) {
        worst = std::max(worst, std::abs(static_cast<int>(on.rgba[i]) - off.rgba[i]));
    }
    EXPECT_LE(worst, 1) << "largest difference of a channel, in 255ths";
}

} // namespace
