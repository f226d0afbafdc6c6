// What the renderer decides to draw, checked without a GPU: static batches, instanced runs,
// culling and draw order.
#include "platform/render/FrameGather.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace engine;

// The build function runs inside this constructor, through OpenNow. Pointers that a test's lambda
// fills in are therefore set as soon as the World exists.
struct World {
    Runtime rt;
    explicit World(std::function<void(Scene&)> build) {
        rt.scenes().Register(0, "gather", std::move(build));
        rt.scenes().OpenNow(0);
    }
    Scene& scene() { return rt.scene(); }
};

// Adds one object with a mesh. Tests choose the drawing path through the arguments: isStatic sends
// it to the batches, and an alpha below 1 makes it transparent.
MeshRenderer& Put(Scene& s, glm::vec3 at, bool isStatic, glm::vec4 colour = {1, 1, 1, 1},
                  const MeshPtr& mesh = UnitBox(), Texture texture = Texture::None) {
    GameObject& o = s.CreateObject("thing");
    o.setLocalPosition(at);
    Material m;
    m.color = colour;
    m.texture = texture;
    return o.AddComponent<MeshRenderer>(mesh, m, isStatic);
}

// Adds a camera at a point, turned to look at another. Tests pick it up again as
// Camera::All().back(), so it has to be the newest camera when they gather.
Camera& Eye(Scene& s, glm::vec3 at, glm::vec3 lookAt, float far = 500) {
    GameObject& o = s.CreateObject("eye");
    o.setLocalPosition(at);
    o.LookAt(lookAt);
    Camera& c = o.AddComponent<Camera>();
    c.farClip = far;
    return c;
}

// Holds pointers to the preset and the sky, not copies, so whatever q refers to must outlive the
// Gather call.
FrameGather::Settings Settings(const QualityPreset& q) {
    FrameGather::Settings s;
    s.outputSize = {320, 180};
    s.sky = &SkyPresets().front();
    s.quality = &q;
    return s;
}

// Returns a reference into the preset table, so its address can be kept in Settings. A test that
// wants other values copies it first.
const QualityPreset& High() {
    return QualityPresets()[3];
}

TEST(StaticBatches, MergeNearbyMeshesIntoOneBatch) {
    World w([](Scene& s) {
        // The boxes stand in 20 columns and 10 rows, 3 m apart, from (1, 1) to (58, 28) on the
        // ground, and must all land in one batch.
        for (int i = 0; i < 200; ++i) {
            Put(s, {1.0f + (i % 20) * 3.0f, 0, 1.0f + (i / 20) * 3.0f}, true);
        }
        Put(s, {5, 0, 5}, false); // moving: not batched
    });
    StaticBatches b;
    b.Update(w.scene());
    ASSERT_EQ(b.batches().size(), 1u);
    EXPECT_EQ(b.batches()[0]->members, 200);
    // A box has 24 vertices, four for each of its six sides, because corners are not shared
    // between sides with different normals.
    EXPECT_EQ(b.batches()[0]->data.vertices.size(), 200u * 24u);
    b.Update(w.scene());
    EXPECT_EQ(b.rebuildsLastUpdate(), 0) << "nothing changed, nothing to rebuild";
}

TEST(StaticBatches, SplitByPlaceTextureAndSize) {
    // Five static objects give four batches: the plain box, the checkered one beside it, the one
    // three cells away and the ground. The half transparent box is in none of them.
    World w([](Scene& s) {
        Put(s, {1, 0, 1}, true);
        Put(s, {3, 0, 1}, true, {1, 1, 1, 1}, UnitBox(), Texture::Checker);
        Put(s, {StaticBatches::kCellSize * 3, 0, 1}, true);
        Put(s, {2, 0, 2}, true, {1, 1, 1, 0.5f}); // transparent: drawn sorted, not batched
        // Scaled to 1000 m the plane spans many cells, so it is batched by its size and not by its
        // place. It shares the plain box's texture, which shows that size alone splits them.
        GameObject& ground = Put(s, {0, 0, 0}, true, {1, 1, 1, 1}, UnitPlane()).gameObject();
        ground.setLocalScale({1000, 1, 1000});
    });
    StaticBatches b;
    b.Update(w.scene());
    ASSERT_EQ(b.batches().size(), 4u);
    int large = 0;
    for (const StaticBatch* batch : b.batches()) {
        EXPECT_EQ(batch->members, 1);
        large += batch->large ? 1 : 0;
    }
    EXPECT_EQ(large, 1) << "the ground gets a batch of its own";
}

// Each change to a member must show in its batch at the next update.
TEST(StaticBatches, FollowChangesOfTheirMembers) {
    // One change to the first of two boxes that share a batch, and what the batches must look like
    // after the next update.
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&, World&)> change;
        int members; // in the first batch afterwards
        int batches;
        glm::u8vec4 firstColour;
    };
    const glm::u8vec4 white(255);
    const Case cases[] = {
        {"object deactivated", [](MeshRenderer& r, World&) { r.gameObject().SetActive(false); }, 1,
         1, white},
        {"renderer disabled", [](MeshRenderer& r, World&) { r.setEnabled(false); }, 1, 1, white},
        {"object destroyed",
         [](MeshRenderer& r, World& w) {
             // A frame is run after Destroy, before the batches are updated. The renderer must not
             // be used after this, and the loop below does not touch it again.
             w.scene().Destroy(r.gameObject());
             w.rt.Frame(1.0 / 30);
         },
         1, 1, white},
        {"colour changed",
         [](MeshRenderer& r, World&) {
             r.material.color = {1, 0, 0, 1};
         },
         2,
         1,
         {255, 0, 0, 255}},
        {"moved far and marked",
         [](MeshRenderer& r, World&) {
             // The one case that calls MarkChanged. The colour and the flags are changed without
             // it, so Update has to notice those by itself.
             r.gameObject().setLocalPosition({500, 0, 500});
             r.MarkChanged();
         },
         1, 2, white},
        {"no longer static", [](MeshRenderer& r, World&) { r.isStatic = false; }, 1, 1, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* first = nullptr;
        // Built anew for each case, so one change cannot leak into the next. The build function
        // fills in first before the World's constructor returns.
        World w([&](Scene& s) {
            first = &Put(s, {1, 0, 1}, true);
            Put(s, {4, 0, 1}, true);
        });
        StaticBatches b;
        b.Update(w.scene());
        ASSERT_EQ(b.batches().size(), 1u);
        ASSERT_EQ(b.batches()[0]->members, 2);
        c.change(*first, w);
        b.Update(w.scene());
        EXPECT_GE(b.rebuildsLastUpdate(), 1);
        ASSERT_EQ(static_cast<int>(b.batches().size()), c.batches);
        EXPECT_EQ(b.batches()[0]->members, c.members);
        // Vertex 0 belongs to the changed box while that box is still in the batch, so the colour
        // case expects red here. In the cases where it has left, vertex 0 comes from the white box
        // that stayed.
        EXPECT_EQ(b.batches()[0]->data.vertices[0].color, c.firstColour);
    }
}

TEST(FrameGather, DrawsCopiesOfAMeshInOneRun) {
    // 300 boxes from x -30 to 28 and z -10 to -28, with 10 cylinders in front at z -8. Two meshes
    // with otherwise equal materials must make two runs, however many copies there are.
    World w([](Scene& s) {
        for (int i = 0; i < 300; ++i) {
            Put(s, {(i % 30) * 2.0f - 30, 0, -10.0f - (i / 30) * 2.0f}, false);
        }
        for (int i = 0; i < 10; ++i) {
            Put(s, {i * 2.0f, 0, -8}, false, {1, 1, 1, 1}, UnitCylinder());
        }
        Eye(s, {0, 10, 20}, {0, 0, -20});
    });
    FrameGather g;
    FramePlan plan;
    g.Gather(w.scene(), Camera::All().back(), Settings(High()), plan);
    ASSERT_TRUE(plan.hasCamera);
    ASSERT_EQ(plan.opaque.size(), 2u);
    std::size_t copies = 0;
    // The copies are added up over the runs, so 310 means that none was lost or drawn twice.
    for (const auto& run : plan.opaque) {
        copies += run.count;
    }
    EXPECT_EQ(copies, 310u);
    EXPECT_EQ(plan.objectsInView, 310);
}

TEST(FrameGather, LeavesOutWhatTheCameraCannotSee) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool isStatic;
        bool seen;
    };
    // The camera stands at the origin looking down -Z with a far clip of 100 m.
    const Case cases[] = {
        {"ahead", {0, 0, -20}, false, true},
        {"behind", {0, 0, 20}, false, false},
        {"far to the side", {200, 0, -20}, false, false},
        {"beyond the far clip", {0, 0, -180}, false, false},
        {"static ahead", {0, 0, -20}, true, true},
        {"static behind", {0, 0, 70}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world holds a single object, so the expected counts are 1 or 0. The opaque lists are
        // added together because moving objects go into opaque and static ones into staticOpaque.
        World w([&](Scene& s) {
            Put(s, c.at, c.isStatic);
            Eye(s, {0, 0, 0}, {0, 0, -1}, 100);
        });
        FrameGather g;
        FramePlan plan;
        g.Gather(w.scene(), Camera::All().back(), Settings(High()), plan);
        EXPECT_EQ(plan.objectsInView, c.seen ? 1 : 0);
        EXPECT_EQ(plan.opaque.size() + plan.staticOpaque.size(), c.seen ? 1u : 0u);
    }
}

TEST(FrameGather, OrdersOpaqueNearFirstAndTransparentFarFirst) {
    World w([](Scene& s) {
        // The depths are deliberately out of order. Opaque boxes must come out at -10, -20, -30,
        // -50 and transparent ones at -50, -30, -20, -10.
        for (float z : {-30.0f, -10.0f, -50.0f, -20.0f}) {
            Put(s, {0, 0, z}, false);
            Put(s, {3, 0, z}, false, {0, 0, 1, 0.5f});
        }
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    FrameGather g;
    FramePlan plan;
    g.Gather(w.scene(), Camera::All().back(), Settings(High()), plan);
    ASSERT_EQ(plan.opaque.size(), 1u);
    ASSERT_EQ(plan.opaque[0].count, 4u);
    std::size_t transparent = 0;
    // Only the sum is checked, so the transparent boxes may be split into several runs.
    for (const auto& run : plan.transparent) {
        transparent += run.count;
    }
    ASSERT_EQ(transparent, 4u);
    // The rows hold the top three rows of the object's matrix, so the last entry of row 2 is its z
    // position.
    auto zOf = [&](std::size_t i) { return plan.instances[i].row[2].w; };
    for (std::size_t i = 1; i < 4; ++i) {
        const std::size_t o = plan.opaque[0].first;
        // The camera looks down -Z: nearer copies have the larger z.
        EXPECT_LT(zOf(o + i), zOf(o + i - 1)) << "opaque copies run near to far";
        // Counts on from the first transparent run, even past its end, so the instances of later
        // transparent runs must follow directly behind it.
        const std::size_t t = plan.transparent[0].first;
        EXPECT_GT(zOf(t + i), zOf(t + i - 1)) << "transparent copies run far to near";
    }
    EXPECT_FLOAT_EQ(plan.instances[plan.transparent[0].first].color.a, 0.5f);
}

TEST(FrameGather, ShadowsNeedAShadowMapAndASunAboveTheHorizon) {
    World w([](Scene& s) {
        Put(s, {0, 0, -10}, false);
        Eye(s, {0, 2, 0}, {0, 0, -10});
    });
    // A copy, since the preset table is shared. With a size of 0 there is no shadow map to draw
    // into.
    QualityPreset noShadows = High();
    noShadows.shadowMapSize = 0;
    SkyMaterial night = SkyPresets().front();
    // The direction points towards the sun, so a negative y puts it below the horizon.
    night.sunDirection = {0.3f, -0.5f, 0.2f};
    struct Case {
        const char* name;
        const QualityPreset* quality;
        const SkyMaterial* sky;
        bool shadows;
    };
    const Case cases[] = {
        {"shadow map and sun", &High(), &SkyPresets().front(), true},
        {"no shadow map", &noShadows, &SkyPresets().front(), false},
        {"sun below the horizon", &High(), &night, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gatherer and plan for each case, so that casters from the sunny case cannot carry
        // over. Without shadows the caster list must be empty, not just unused.
        FrameGather g;
        FramePlan plan;
        FrameGather::Settings settings = Settings(*c.quality);
        settings.sky = c.sky;
        g.Gather(w.scene(), Camera::All().back(), settings, plan);
        EXPECT_EQ(plan.shadows, c.shadows);
        EXPECT_EQ(plan.casters.size(), c.shadows ? 1u : 0u);
    }
}

// Static meshes are culled a piece of their batch at a time, for the view and for the sun's
// shadow map. Each box below is told by the red of its colour.
TEST(FrameGather, DrawsTheStaticPiecesThatTheViewOrTheShadowMapNeeds) {
    // A static box and three separate answers: drawn in the view, drawn into the shadow map, and
    // drawn in the view with the shadow lookup. The last is compared only for boxes in view.
    struct Box {
        const char* name;
        glm::vec3 at, scale;
        bool inView, casts, shadowed;
    };
    // The camera stands at the origin looking down -Z (about 46 degrees either side), far clip
    // 100 m; the shadow map covers 30 m around a point 30 m ahead. The sun is low in the east
    // (+X), so shadows fall west.
    const Box boxes[] = {
        {"ahead", {-5, 0, -20}, {1, 1, 1}, true, true, true},
        {"poking in at the left edge", {-40, 0, -20}, {44, 1, 1}, true, true, true},
        {"far ahead, past the shadow map", {0, 0, -90}, {1, 1, 1}, true, false, false},
        {"behind", {-5, 0, 20}, {1, 1, 1}, false, false, false},
        {"tall, east of the view, shadow falling into it",
         {40, 0, -30},
         {2, 40, 10},
         false,
         true,
         false},
        {"west of the view, in the shadow map's box", {-40, 0, -5}, {1, 1, 1}, false, true, false},
        {"far behind", {0, 0, 90}, {1, 1, 1}, false, false, false},
    };
    const int count = static_cast<int>(std::size(boxes));
    World w([&](Scene& s) {
        for (int i = 0; i < count; ++i) {
            GameObject& o = s.CreateObject(boxes[i].name);
            o.setLocalPosition(boxes[i].at);
            o.setLocalScale(boxes[i].scale);
            Material m;
            // The red numbers the boxes from 0.1 upwards, which survives merging into a batch
            // where the objects' names do not. Starting at 0.1 keeps red 0 from standing for a
            // box.
            m.color = {(i + 1) / 10.0f, 1, 1, 1};
            o.AddComponent<MeshRenderer>(UnitBox(), m, true);
        }
        Eye(s, {0, 0, 0}, {0, 0, -1}, 100);
    });
    SkyMaterial sky = SkyPresets().front();
    // For each metre west the light drops 0.7 m, low enough for the tall box's shadow to reach the
    // view.
    sky.sunDirection = {1, 0.7f, 0};
    FrameGather::Settings settings = Settings(High());
    settings.sky = &sky;
    FrameGather g;
    FramePlan plan;
    g.Gather(w.scene(), Camera::All().back(), settings, plan);
    ASSERT_TRUE(plan.shadows);
    // Which boxes a list of draws holds, and whether each is drawn with the shadow lookup.
    auto drawn = [&](const std::vector<BatchDraw>& draws, std::vector<int>& lookups) {
        std::vector<bool> seen(static_cast<std::size_t>(count), false);
        lookups.assign(static_cast<std::size_t>(count), 0);
        for (const BatchDraw& d : draws) {
            // Walks the indices of this draw and not the whole batch, because a draw may cover
            // just a piece of it.
            for (std::uint32_t i = d.firstIndex; i < d.firstIndex + d.indexCount; ++i) {
                const int red = d.batch->data.vertices[d.batch->data.indices[i]].color.r;
                // Turns the stored byte back into the box number, rounding to the nearest tenth.
                // Box 2 has red 0.3, stored as 76 or 77; (770 + 127) / 255 is 3, less 1 gives 2.
                // White gives 9, which is no box here and fails the test.
                const int id = (red * 10 + 127) / 255 - 1;
                if (id < 0 || id >= count) {
                    ADD_FAILURE() << "a vertex of no box: red " << red;
                    continue;
                }
                seen[static_cast<std::size_t>(id)] = true;
                // Bit 1 stands for drawn without the lookup and bit 2 for drawn with it. A box
                // drawn both ways ends at 3 and matches neither expected value.
                lookups[static_cast<std::size_t>(id)] |= d.shadowed ? 2 : 1;
            }
        }
        return seen;
    };
    std::vector<int> lookups, unused;
    const std::vector<bool> inView = drawn(plan.staticOpaque, lookups);
    const std::vector<bool> casts = drawn(plan.staticCasters, unused);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(boxes[i].name);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(inView[k], boxes[i].inView);
        EXPECT_EQ(casts[k], boxes[i].casts);
        // A box out of view has no lookup bits at all, so there is nothing to compare.
        if (boxes[i].inView) {
            EXPECT_EQ(lookups[k], boxes[i].shadowed ? 2 : 1);
        }
    }
}

TEST(FrameGather, NothingIsDrawnWithoutACamera) {
    // The scene does hold a box, so the empty plan comes from the null camera and not from an
    // empty world.
    World w([](Scene& s) { Put(s, {0, 0, -5}, false); });
    FrameGather g;
    FramePlan plan;
    g.Gather(w.scene(), nullptr, Settings(High()), plan);
    EXPECT_FALSE(plan.hasCamera);
    EXPECT_TRUE(plan.opaque.empty());
    EXPECT_TRUE(plan.instances.empty());
}

} // namespace

#if __has_include("platform/physics/ShapeHint.h")
#include "platform/physics/ShapeHint.h"

namespace {

// Objects known only by their physics shape still show, unless they draw a mesh of their own.
TEST(FrameGather, DrawsShapeHintsOfObjectsWithoutAMesh) {
    ShapeHint* crate = nullptr;
    World w([&](Scene& s) {
        GameObject& a = s.CreateObject("crate");
        a.setLocalPosition({0, 0, -10});
        crate = &a.AddComponent<ShapeHint>();
        crate->halfExtents = {1, 2, 3};
        crate->colour = {1, 0, 0, 1};
        GameObject& b = s.CreateObject("drum");
        b.setLocalPosition({4, 0, -10});
        ShapeHint& drum = b.AddComponent<ShapeHint>();
        drum.kind = ShapeHint::Kind::Cylinder;
        drum.radius = 0.5f;
        drum.height = 2;
        // Has both a hint and a mesh. If the hint were drawn too, there would be a fourth object
        // in view and a fourth run below.
        GameObject& c = s.CreateObject("meshed");
        c.setLocalPosition({-4, 0, -10});
        c.AddComponent<ShapeHint>();
        c.AddComponent<MeshRenderer>(UnitSphere());
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    FrameGather g;
    FramePlan plan;
    g.Gather(w.scene(), Camera::All().back(), Settings(High()), plan);
    EXPECT_EQ(plan.objectsInView, 3);
    ASSERT_EQ(plan.opaque.size(), 3u);
    bool sawCrate = false;
    for (const auto& run : plan.opaque) {
        // UnitBox hands out the same shared mesh each time, so comparing pointers finds the
        // crate's run. The crate sets no kind, so a box is what a hint shows by default.
        if (run.mesh == UnitBox()) {
            const InstanceData& d = plan.instances[run.first];
            // The unit box is 1 m wide, so half extents of 1, 2 and 3 become scales of 2, 4 and 6.
            // They sit on the diagonal because the crate is not turned.
            EXPECT_FLOAT_EQ(d.row[0].x, 2); // sized by the hint's extents
            EXPECT_FLOAT_EQ(d.row[1].y, 4);
            EXPECT_FLOAT_EQ(d.row[2].z, 6);
            EXPECT_EQ(d.color, glm::vec4(1, 0, 0, 1));
            sawCrate = true;
        }
    }
    EXPECT_TRUE(sawCrate);
    // No frame is run in between: the next Gather must see the change by itself. It also reuses
    // the plan, so the old counts must be cleared and not added to.
    crate->gameObject().SetActive(false);
    g.Gather(w.scene(), Camera::All().back(), Settings(High()), plan);
    EXPECT_EQ(plan.objectsInView, 2);
}

} // namespace
#endif
