// Colliders without a body of their own go where their object is put, however it was moved:
// the object itself, a parent or a grandparent, turned or re-parented.
#include "PhysicsScene.h"

#include <functional>
#include <gtest/gtest.h>

using engine::GameObject;
using test::PhysicsScene;

namespace {

struct Rig {
    GameObject* grandparent = nullptr;
    GameObject* parent = nullptr;
    GameObject* box = nullptr; // a 2 m static box under the parent
    GameObject* elsewhere = nullptr;
};

bool BoxBelow(PhysicsScene& f, glm::vec3 at) {
    engine::RaycastHit hit;
    return f.world.Raycast(at + glm::vec3(0, 20, 0), {0, -1, 0}, 40, hit, {}) &&
           hit.collider->gameObject().name() == "Box";
}

} // namespace

TEST(Follow, AStaticColliderTakesItsObjectsNewPlaceHoweverItWasMoved) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> move;
        glm::vec3 expected; // where the box's middle should stand afterwards
    };
    const Case cases[] = {
        {"the object itself",
         [](Rig& r) {
             r.box->setPosition({30, 1, 0});
         },
         {30, 1, 0}},
        {"its local place",
         [](Rig& r) {
             r.box->setLocalPosition({0, 0, 12});
         },
         {0, 1, 12}},
        {"its parent",
         [](Rig& r) {
             r.parent->setLocalPosition({-35, 0, 0});
         },
         {-25, 1, 0}},
        {"its grandparent",
         [](Rig& r) {
             r.grandparent->setPosition({10, 0, -40});
         },
         {0, 1, -40}},
        {"a turn of the grandparent about its own middle, 10 m off the box",
         [](Rig& r) {
             r.grandparent->setLocalEulerAngles({0, 180, 0});
         },
         {20, 1, 0}},
        {"a quarter turn of the grandparent by Rotate",
         [](Rig& r) {
             r.grandparent->Rotate({0, 90, 0});
         },
         {10, 1, 10}},
        {"a new parent standing elsewhere",
         [](Rig& r) { r.box->SetParent(r.elsewhere, false); },
         {50, 1, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        PhysicsScene f([&](engine::Scene& s) {
            // Placed first, so that a later move of the others is newer than its own.
            rig.elsewhere = &s.CreateObject("Elsewhere");
            rig.elsewhere->setPosition({50, 0, 50});
            // The box stands at the world's middle, its grandparent 10 m to the east.
            rig.grandparent = &s.CreateObject("Grandparent");
            rig.grandparent->setPosition({10, 0, 0});
            rig.parent = &s.CreateObject("Parent", rig.grandparent);
            rig.parent->setLocalPosition({-10, 0, 0});
            rig.box = &test::StaticBox(s, "Box", {0, 1, 0}, {2, 2, 2});
            rig.box->SetParent(rig.parent);
        });
        f.Steps(3);
        ASSERT_TRUE(BoxBelow(f, {0, 0, 0}));
        c.move(rig);
        f.Steps(1);
        EXPECT_TRUE(BoxBelow(f, c.expected)) << "the box is not at its new place";
        EXPECT_FALSE(BoxBelow(f, {0, 0, 0})) << "the box stayed at its old place";
        // Left alone afterwards it stays put.
        f.Steps(3);
        EXPECT_TRUE(BoxBelow(f, c.expected));
    }
}

// After a move to a new parent, the collider follows that parent's later moves and no longer
// its old parent's.
TEST(Follow, AReParentedColliderFollowsItsNewParentOnly) {
    Rig rig;
    PhysicsScene f([&](engine::Scene& s) {
        rig.elsewhere = &s.CreateObject("Elsewhere");
        rig.elsewhere->setPosition({50, 0, 50});
        rig.parent = &s.CreateObject("Parent");
        rig.box = &test::StaticBox(s, "Box", {0, 1, 0}, {2, 2, 2});
        rig.box->SetParent(rig.parent);
    });
    f.Steps(3);
    rig.box->SetParent(rig.elsewhere, false);
    f.Steps(3);
    ASSERT_TRUE(BoxBelow(f, {50, 0, 50}));
    rig.parent->setPosition({-30, 0, 0});
    f.Steps(2);
    EXPECT_TRUE(BoxBelow(f, {50, 0, 50})) << "moved with its old parent";
    rig.elsewhere->setPosition({70, 0, 50});
    f.Steps(2);
    EXPECT_TRUE(BoxBelow(f, {70, 0, 50})) << "did not follow its new parent";
}
