// The world as a whole: joining it in any order, scene switches, rays and collider shapes.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Rigidbody;
using test::ContactLog;
using test::PhysicsScene;

// The scene is opened and run before any world exists, so the world has to pick up objects that
// are already live when it joins as a service. PhysicsScene adds its world at once, so this test
// drives the runtime by hand.
TEST(World, AWorldMadeAfterTheSceneOpenedTakesItsBodies) {
    engine::Runtime rt;
    GameObject* box = nullptr;
    rt.scenes().Register(0, "late", [&](engine::Scene& s) {
        test::Ground(s);
        box = &test::BodyBox(s, "Box", {0, 3, 0}, {1, 1, 1}, 1);
    });
    rt.scenes().OpenNow(0);
    rt.RunFrames(5); // no world yet: nothing falls
    // Exact equality is right here: nothing has written to the position since the builder set it
    // to 3.
    EXPECT_EQ(box->position().y, 3);
    {
        engine::PhysicsWorld world(rt);
        rt.AddService(world);
        rt.RunFrames(60);
        EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
        EXPECT_EQ(world.staticCount(), 1);
        EXPECT_EQ(world.bodyCount(), 1);
        // Taken out before the scope closes, so the runtime is not left holding a world that has
        // been destroyed.
        rt.RemoveService(world);
    }
    // A second world takes the same live objects over.
    box->setPosition({0, 3, 0});
    engine::PhysicsWorld again(rt);
    rt.AddService(again);
    rt.RunFrames(60);
    // The first world had already brought the box to 0.5. It was put back at 3 above, so coming to
    // rest at 0.5 again shows that the second world moves it.
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    EXPECT_EQ(again.bodyCount(), 1);
    rt.RemoveService(again);
}

// Scene 0 is rebuilt in every round while the Keeper lives on, so each count is what the current
// builder makes plus that one body.
TEST(World, ASceneSwitchClearsTheWorldButSurvivorsKeepTheirBodies) {
    std::vector<std::string> log;
    engine::Runtime rt;
    engine::PhysicsWorld world(rt);
    GameObject* survivor = nullptr;
    rt.scenes().Register(0, "first", [&](engine::Scene& s) {
        test::Ground(s);
        // The crates stand at x = 0, 2 and 4, all overlapping the Zone (x -4 to 4, z 1 to 9), so
        // there are pairs being tracked when the scene is switched.
        for (int i = 0; i < 3; ++i) {
            test::BodyBox(s, "Crate", {float(i) * 2, 0.5f, 5}, {1, 1, 1}, 5);
        }
        test::StaticBox(s, "Zone", {0, 1, 5}, {8, 2, 8}, true);
        // This builder runs again on each return to scene 0. Without the test a second Keeper
        // would be made and the body count would be 5, not 4.
        if (!survivor) {
            survivor = &test::BodyBox(s, "Keeper", {0, 0.5f, 0}, {1, 1, 1}, 5);
            survivor->AddComponent<ContactLog>(log);
            survivor->DontDestroyOnLoad();
        }
    });
    rt.scenes().Register(1, "second", [&](engine::Scene& s) {
        // The top face is at -10, so the Keeper, half a metre from middle to bottom, comes to rest
        // at -9.5.
        test::StaticBox(s, "Floor", {0, -10.5f, 0}, {50, 1, 50});
    });
    rt.scenes().OpenNow(0);
    rt.AddService(world);
    rt.RunFrames(30);
    EXPECT_EQ(world.bodyCount(), 4);
    EXPECT_EQ(world.triggerCount(), 1);
    EXPECT_GT(world.trackedPairCount(), 0);

    // Several rounds, so that anything left behind by a switch shows up: three stale crates would
    // give 7 bodies instead of 4.
    for (int round = 0; round < 3; ++round) {
        log.clear();
        rt.scenes().LoadScene(1);
        rt.RunFrames(2); // the switch happens at the end of the first
        EXPECT_EQ(world.staticCount(), 1);
        EXPECT_EQ(world.bodyCount(), 1);
        EXPECT_EQ(world.triggerCount(), 0);
        rt.RunFrames(60); // the survivor falls onto the new floor
        EXPECT_NEAR(survivor->position().y, -9.5f, 0.02f);
        EXPECT_EQ(test::Count(log, "Keeper:hit:Floor"), 1);

        rt.scenes().LoadScene(0);
        rt.RunFrames(1);
        // The Keeper is still near y = -9.5, below the new Ground, whose underside is at -1. Left
        // there it would fall on for good, as the Floor went with scene 1.
        survivor->setPosition({0, 0.5f, 0});
        rt.RunFrames(30);
        EXPECT_EQ(world.bodyCount(), 4);
        EXPECT_EQ(world.staticCount(), 1);
    }
    rt.RemoveService(world);
}

TEST(World, RaysFindTheNearestSolidUnlessToldOtherwise) {
    GameObject *crate = nullptr, *fog = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        test::Ground(s);
        crate = &test::BodyBox(s, "Crate", {0, 0.5f, 0}, {1, 1, 1}, 5);
        fog = &test::StaticBox(s, "Fog", {0, 4, 0}, {4, 2, 4}, true);
    });
    f.Steps(5);
    struct Case {
        const char* name;
        glm::vec3 from, dir;
        engine::RaycastFilter filter;
        const char* hits; // null: nothing
        float distance;
    };
    // Built after the scene, because one filter needs the crate's Rigidbody. In a filter the first
    // value lets triggers count and the second names a body to skip. The first direction has
    // length 2 yet expects 9, from y = 10 to the crate's top at 1: distances are in metres, not
    // multiples of the direction.
    const Case cases[] = {
        {"down onto the crate", {0, 10, 0}, {0, -2, 0}, {}, "Crate", 9},
        {"through the fog when triggers count", {0, 10, 0}, {0, -1, 0}, {true, nullptr}, "Fog", 5},
        {"past the crate's own body",
         {0, 10, 0},
         {0, -1, 0},
         {false, crate->GetComponent<Rigidbody>()},
         "Ground",
         10},
        {"beside the crate", {3, 10, 0}, {0, -1, 0}, {}, "Ground", 10},
        {"into the sky", {0, 10, 0}, {0, 1, 0}, {}, nullptr, 0},
        {"too short", {0, 10, 0}, {0, -1, 0}, {}, nullptr, 0}, // limited to 5 m below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RaycastHit hit;
        // The reach hangs on the case's name, so renaming that case means changing this line too.
        // Wrapping it in std::string compares the text rather than the pointers.
        const float reach = std::string(c.name) == "too short" ? 5.0f : 100.0f;
        const bool found = f.world.Raycast(c.from, c.dir, reach, hit, c.filter);
        ASSERT_EQ(found, c.hits != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->gameObject().name(), c.hits);
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            // Holds because each case that hits something shoots straight down onto a top face; a
            // slanting ray would need its own expected point and normal.
            EXPECT_NEAR(hit.point.y, c.from.y - c.distance, 1e-3f);
            EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
        }
    }
    // A static collider the game moves takes its new place at the next step.
    fog->setPosition({20, 4, 0});
    f.Steps(1);
    engine::RaycastHit hit;
    // Fog is a trigger, so the filter must let triggers count, or the ray would go on to the
    // Ground.
    ASSERT_TRUE(f.world.Raycast({20, 10, 0}, {0, -1, 0}, 100, hit, {true, nullptr}));
    EXPECT_EQ(hit.collider->gameObject().name(), "Fog");
}

// A body made of two child colliders: rays and contacts name the child that was met.
TEST(World, ContactsAndRaysNameTheChildColliderOfABody) {
    struct Seen : engine::Component {
        std::vector<std::string> names;
        void OnCollisionEnter(const engine::Collision& c) override {
            names.push_back(c.collider->gameObject().name());
        }
    };
    GameObject* cart = nullptr;
    Seen* ground = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        ground = &test::Ground(s).AddComponent<Seen>();
        // The cart has no collider of its own. Above its origin the Leg spans 0 to 1 m and the
        // wider Deck 0.9 to 1.1 m, so the Leg alone touches the ground and the cart rests at y =
        // 0.
        cart = &s.CreateObject("Cart");
        cart->setPosition({0, 3, 0});
        cart->AddComponent<Rigidbody>().mass = 50;
        auto& deck = s.CreateObject("Deck", cart);
        deck.setLocalPosition({0, 1, 0});
        deck.AddComponent<engine::BoxCollider>().size = {4, 0.2f, 2};
        auto& leg = s.CreateObject("Leg", cart);
        leg.setLocalPosition({0, 0.5f, 0});
        leg.AddComponent<engine::BoxCollider>().size = {3, 1, 1.8f};
    });
    f.Steps(100);
    EXPECT_EQ(ground->names, (std::vector<std::string>{"Leg"}));
    EXPECT_NEAR(cart->position().y, -0.0f, 0.03f); // the leg stands on the ground
    engine::RaycastHit hit;
    ASSERT_TRUE(f.world.Raycast({1.5f, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Deck");
    EXPECT_EQ(hit.rigidbody(), cart->GetComponent<Rigidbody>());
    // At y = 0.5 this ray passes under the Deck, whose underside is at 0.9, and meets the side of
    // the Leg.
    ASSERT_TRUE(f.world.Raycast({0, 0.5f, 5}, {0, 0, -1}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Leg");
}

// Each shape comes to rest on a flat floor (a box or a triangle mesh) at its own height.
TEST(World, ShapesRestAtTheirSizeOnBoxAndMeshFloors) {
    auto floorMesh = std::make_shared<engine::TriangleMesh>();
    floorMesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
    // Both triangles are wound to face up: for 0, 2, 1 the edges (100, 0, 100) and (100, 0, 0)
    // have a cross product along +y.
    floorMesh->indices = {0, 2, 1, 0, 3, 2};
    struct Case {
        const char* name;
        void (*add)(GameObject&);
        glm::vec3 scale;
        // Height of the object's origin at rest, not of its lowest point: half the scaled height,
        // less the collider's offset.
        float restHeight;
    };
    const Case cases[] = {
        {"box",
         [](GameObject& o) {
             o.AddComponent<engine::BoxCollider>().size = {1, 0.6f, 1};
         },
         {1, 1, 1},
         0.3f},
        {"scaled box",
         [](GameObject& o) { o.AddComponent<engine::BoxCollider>(); },
         {2, 2, 2},
         1.0f},
        {"sphere",
         [](GameObject& o) { o.AddComponent<engine::SphereCollider>().radius = 0.7f; },
         {1, 1, 1},
         0.7f},
        {"lying capsule",
         [](GameObject& o) {
             auto& c = o.AddComponent<engine::CapsuleCollider>();
             c.radius = 0.3f;
             c.height = 1.8f;
             // Axis 0 lays the capsule along x, so it rests on its radius and the height of 1.8
             // plays no part.
             c.axis = 0;
         },
         {1, 1, 1},
         0.3f},
        {"offset box",
         [](GameObject& o) {
             auto& c = o.AddComponent<engine::BoxCollider>();
             // The box's bottom is 1 - 0.5 = 0.5 m above the object's origin, so the origin ends
             // up half a metre below the floor.
             c.center = {0, 1, 0};
         },
         {1, 1, 1},
         -0.5f},
    };
    // Both floors have their surface at y = 0, so one expected height serves for either.
    for (bool meshFloor : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(meshFloor);
            GameObject* thing = nullptr;
            PhysicsScene f([&](engine::Scene& s) {
                if (meshFloor) {
                    s.CreateObject("Floor").AddComponent<engine::MeshCollider>().mesh = floorMesh;
                } else {
                    test::Ground(s, 100);
                }
                thing = &s.CreateObject(c.name);
                thing->setPosition({0, 3, 0});
                thing->setLocalScale(c.scale);
                c.add(*thing);
                auto& rb = thing->AddComponent<Rigidbody>();
                rb.mass = 2;
                rb.angularDrag = 5; // settle without rolling away
            });
            f.Steps(200);
            EXPECT_NEAR(thing->position().y, c.restHeight, 0.03f);
        }
    }
}
