// Leaving out what lies behind occluders: which pieces and meshes the frame's plan drops, which
// it still casts shadows from (those whose shadows may fall into view), and that the picture
// is the same with the culling on and off, under a high sun and a low one.
#include "RenderFixture.h"
#include "platform/render/FrameGather.h"
#include "platform/render/Occluder.h"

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

// A wall 20 m ahead (an occluder only, drawing nothing), with a static and a moving box
// behind it and one of each beside it. The day's sun throws the hidden ones' shadows behind
// the wall too, so they leave the shadow map as well.
TEST(OcclusionCulling, HiddenThingsLeaveTheView) {
    Runtime rt;
    const Camera* eye = nullptr;
    GameObject* wall = nullptr;
    rt.scenes().Register(0, "occlusion", [&](Scene& s) {
        wall = &s.CreateObject("wall");
        wall->AddComponent<Occluder>(glm::vec3(0, 5, -20), glm::vec3(20, 10, 1));
        Put(s, "static behind", UnitBox(), {4, 1, -40}, {2, 2, 2}, {1, 1, 1, 1}, true);
        Put(s, "static beside", UnitBox(), {30, 1, -40}, {2, 2, 2}, {1, 1, 1, 1}, true);
        Put(s, "moving behind", UnitBox(), {2, 1, -45}, {2, 2, 2}, {1, 1, 1, 1});
        Put(s, "moving beside", UnitBox(), {-30, 1, -40}, {2, 2, 2}, {1, 1, 1, 1});
        eye = &Eye(s, {0, 2, 0}, {0, 2, -20});
    });
    rt.scenes().OpenNow(0);
    FrameGather::Settings settings;
    settings.outputSize = {320, 180};
    settings.sky = &SkyPresets().front();
    settings.quality = &QualityPresets()[3];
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
        EXPECT_EQ(AnyHolds(plan.staticCasters, {4, 1, -40}), !on);
        EXPECT_TRUE(AnyHolds(plan.staticCasters, {30, 1, -40}));
        EXPECT_EQ(Copies(plan.casters), on ? 1u : 2u);
        EXPECT_EQ(plan.castersOccluded, on ? 2 : 0);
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

// A caster hidden behind a wall 20 m ahead (an occluder only) over open ground, under suns
// that throw its shadow into view (towards the eye, past the wall's end) or only behind the
// wall. It leaves the shadow map only in the second case, and never with the culling off.
TEST(OcclusionCulling, HiddenCastersLeaveTheShadowMapOnlyWhenTheirShadowsAreHiddenToo) {
    struct Case {
        const char* name;
        glm::vec3 at, size;
        glm::vec3 sun; // towards the sun
        bool kept;
        bool seaFloor = false; // a sea floor 7 m down in view, far to the left of the shadow
    };
    const Case cases[] = {
        // The sun behind the eye: the shadow falls away, behind the wall.
        {"high sun behind the eye", {0, 4, -26}, {2, 8, 2}, {0, 0.8f, 0.6f}, false},
        // The shadow ends on the ground behind the wall, not on the far lower sea floor.
        {"sea floor elsewhere", {0, 4, -26}, {2, 8, 2}, {0, 0.8f, 0.6f}, false, true},
        // The sun beyond the caster: its shadow stretches over the wall onto the ground in
        // front of it.
        {"low sun beyond the caster", {0, 4, -26}, {2, 8, 2}, {0, 0.45f, -0.89f}, true},
        // A sun on the left throws the shadow right, past the wall's end.
        {"sun from the left", {8, 3, -30}, {2, 6, 2}, {-0.8f, 0.6f, 0}, true},
        // A sun on the right throws it left, along the back of the wall.
        {"sun from the right", {8, 3, -30}, {2, 6, 2}, {0.8f, 0.6f, 0}, false},
    };
    for (const Case& c : cases) {
        for (bool moving : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (moving ? ", moving" : ", static"));
            Runtime rt;
            const Camera* eye = nullptr;
            rt.scenes().Register(0, "shadows", [&](Scene& s) {
                s.CreateObject("wall").AddComponent<Occluder>(glm::vec3(0, 5, -20),
                                                              glm::vec3(20, 10, 1));
                Put(s, "ground", UnitPlane(), {0, 0, -40}, {120, 1, 120}, {1, 1, 1, 1}, true);
                Put(s, "caster", UnitBox(), c.at, c.size, {1, 1, 1, 1}, !moving);
                if (c.seaFloor) {
                    Put(s, "sea floor", UnitPlane(), {-25, -7, -50}, {10, 1, 20}, {1, 1, 1, 1},
                        true);
                }
                eye = &Eye(s, {0, 2, 0}, {0, 2, -20});
            });
            rt.scenes().OpenNow(0);
            SkyMaterial sky = SkyPresets().front();
            sky.sunDirection = glm::normalize(c.sun);
            FrameGather::Settings settings;
            settings.outputSize = {320, 180};
            settings.sky = &sky;
            settings.quality = &QualityPresets()[3];
            for (bool on : {true, false}) {
                SCOPED_TRACE(on ? "culling on" : "culling off");
                settings.occlusionCulling = on;
                FrameGather gather;
                FramePlan plan;
                gather.Gather(rt.scene(), eye, settings, plan);
                ASSERT_TRUE(plan.shadows);
                const bool kept = !on || c.kept;
                // Hidden from the eye, whatever the sun.
                if (moving) {
                    EXPECT_EQ(Copies(plan.opaque), on ? 0u : 1u);
                    EXPECT_EQ(Copies(plan.casters), kept ? 1u : 0u);
                } else {
                    EXPECT_EQ(AnyHolds(plan.staticOpaque, c.at), !on);
                    EXPECT_EQ(AnyHolds(plan.staticCasters, c.at), kept);
                }
                if (!on) {
                    EXPECT_EQ(plan.castersOccluded, 0);
                } else if (!kept) {
                    EXPECT_GT(plan.castersOccluded, 0);
                }
            }
        }
    }
}

// Streets of buildings with things behind them, beside them, above them and past their
// edges, static and moving: the picture with occlusion culling is the one without, under the
// day's sun and under a low sun beyond the streets whose long shadows cross them.
TEST_F(RenderTest, OcclusionCullingLeavesThePictureAsItWas) {
    Open([&](Scene& s) {
        Put(s, "ground", UnitPlane(), {0, 0, -60}, {200, 1, 200}, {0.35f, 0.6f, 0.3f, 1}, true);
        Building(s, {-6, 6, -18}, {10, 12, 8}, {0.8f, 0.7f, 0.6f, 1});
        Building(s, {7, 9, -22}, {12, 18, 10}, {0.6f, 0.6f, 0.7f, 1});
        Building(s, {0, 4, -45}, {40, 8, 6}, {0.7f, 0.5f, 0.5f, 1});
        // A tower wholly behind the nearest building: the low sun throws its shadow past the
        // building's end onto the street.
        Put(s, "tower", UnitBox(), {-6, 5, -28}, {3, 10, 3}, {0.9f, 0.9f, 0.9f, 1}, true);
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
    SkyMaterial low = SkyPresets().front();
    low.sunDirection = glm::normalize(glm::vec3(0.9f, 0.2f, -0.4f));
    int castersOccluded = 0;
    for (const SkyMaterial& sky : {SkyPresets().front(), low}) {
        SCOPED_TRACE(sky.sunDirection.y > 0.5f ? "day sun" : "low sun");
        renderer().SetSky(sky);
        renderer().SetOcclusionCulling(false);
        const Image off = Shot(2);
        const RenderStats offStats = renderer().stats();
        renderer().SetOcclusionCulling(true);
        const Image on = Shot(2);
        const RenderStats onStats = renderer().stats();
        EXPECT_EQ(offStats.piecesOccluded + offStats.objectsOccluded + offStats.castersOccluded, 0);
        EXPECT_GT(onStats.piecesOccluded, 0);
        EXPECT_GT(onStats.objectsOccluded, 0);
        EXPECT_LT(onStats.triangles, offStats.triangles);
        castersOccluded += onStats.castersOccluded;
        ASSERT_EQ(on.rgba.size(), off.rgba.size());
        int worst = 0;
        for (std::size_t i = 0; i < on.rgba.size(); ++i) {
            worst = std::max(worst, std::abs(static_cast<int>(on.rgba[i]) - off.rgba[i]));
        }
        EXPECT_LE(worst, 1) << "largest difference of a channel, in 255ths";
    }
    EXPECT_GT(castersOccluded, 0);
}

} // namespace
