// The order and rules of component callbacks: scene load, activation, enabling, start,
// runtime additions and destruction.
#include "SceneFixture.h"

#include <gtest/gtest.h>

using test::Recorder;
using Log = std::vector<std::string>;

namespace {

// Keeps the lines that end in the suffix, in their logged order. ":destroyed" picks that callback
// for every recorder, while "K:start" picks it for one.
Log Only(const Log& log, const std::string& suffix) {
    Log out;
    for (const auto& l : log) {
        // The length check must come first: for a shorter line the unsigned subtraction would wrap
        // round and compare would throw.
        if (l.size() >= suffix.size() &&
            l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(l);
        }
    }
    return out;
}

} // namespace

TEST(Lifecycle, SceneLoadCreatesAllThenEnablesAllThenStartsBeforeFirstFrame) {
    test::SceneFixture f;
    Log& log = f.log;
    f.Add(0, [&](engine::Scene& s) {
        s.CreateObject("setup").AddComponent<Recorder>(log, "A");
        auto& b = s.CreateObject("b");
        b.AddComponent<Recorder>(log, "B");
        s.CreateObject("child", &b).AddComponent<Recorder>(log, "C");
        EXPECT_TRUE(log.empty()) << "no callback may run while the scene is being built";
    });
    f.Open(0);
    // Creation finishes for the whole scene before the first enable, so an enabled callback can
    // count on the other components having been created. The child C follows its parent B, in the
    // order they were built.
    EXPECT_EQ(log,
              (Log{"A:created", "B:created", "C:created", "A:enabled", "B:enabled", "C:enabled"}));
    log.clear();
    f.Frames(1); // 1/30 s: one physics step of 0.02 s is due
    // Each phase passes over all three components before the next phase begins, and start comes
    // ahead of the physics step as well as the frame.
    EXPECT_EQ(log, (Log{"A:start", "B:start", "C:start", "A:step", "B:step", "C:step", "A:frame",
                        "B:frame", "C:frame", "A:late", "B:late", "C:late"}));
}

// Follows three recorders through one scene: K below a parent that is switched off and on, L on an
// object that begins inactive, and D, a component that begins disabled.
TEST(Lifecycle, ActivationRules) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::GameObject *parent = nullptr, *late = nullptr;
    Recorder* off = nullptr;
    f.Add(0, [&](engine::Scene& s) {
        parent = &s.CreateObject("parent");
        s.CreateObject("kid", parent).AddComponent<Recorder>(log, "K");
        late = &s.CreateObject("late");
        late->AddComponent<Recorder>(log, "L");
        // Set while the scene is still being built, before callbacks run, so L gets nothing at
        // load.
        late->SetActive(false);
        off = &s.CreateObject("off").AddComponent<Recorder>(log, "D");
        off->setEnabled(false);
    });
    f.Open(0);
    // An inactive object is not created; a disabled component is created but not enabled.
    EXPECT_EQ(log, (Log{"K:created", "D:created", "K:enabled"}));
    f.Frames(1);

    log.clear();
    parent->SetActive(false); // deactivating a parent disables its children's components
    // Checked before another frame runs: the disabled callback arrives inside SetActive itself.
    EXPECT_EQ(log, (Log{"K:disabled"}));
    f.Frames(2);
    for (const auto& l : log) {
        EXPECT_NE(l, "K:frame") << "an inactive object gets no frame callback";
    }

    log.clear();
    parent->SetActive(true); // back on: enabled again, but never created or started twice
    f.Frames(1);
    // The log was cleared before reactivation, so these counts cover just the second time round.
    EXPECT_EQ(Only(log, "K:enabled").size(), 1u);
    EXPECT_TRUE(Only(log, "K:created").empty());
    EXPECT_TRUE(Only(log, "K:start").empty());

    log.clear();
    late->SetActive(true); // first activation: created, enabled, then start before its frame
    // Both callbacks arrive inside SetActive; start is left for the next frame.
    EXPECT_EQ(log, (Log{"L:created", "L:enabled"}));
    f.Frames(1);
    // K is active again and writes to the same log, so L's lines are picked out to check their
    // order.
    auto lLog = Log{};
    for (const auto& l : log) {
        // Searching backwards from position 0 can match only at the beginning, which makes this a
        // prefix test.
        if (l.rfind("L:", 0) == 0) {
            lLog.push_back(l);
        }
    }
    // Guards the index below. The four lines are created, enabled, start and at least one callback
    // of the frame.
    ASSERT_GE(lLog.size(), 4u);
    EXPECT_EQ(lLog[2], "L:start");

    log.clear();
    // D was created at load but has not started, so its first enabling brings the one start it is
    // owed.
    off->setEnabled(true);
    f.Frames(1);
    EXPECT_EQ(Only(log, "D:enabled").size(), 1u);
    EXPECT_EQ(Only(log, "D:start").size(), 1u);
    EXPECT_EQ(Only(log, "D:frame").size(), 1u);
}

TEST(Lifecycle, ComponentAddedDuringPlayWakesAtOnceAndStartsBeforeItsFirstFrame) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::GameObject* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host"); });
    f.Open(0);
    f.Frames(1);
    // Unlike in a scene builder, where callbacks wait until building ends, adding to a live object
    // creates and enables the component within the call.
    host->AddComponent<Recorder>(log, "N");
    EXPECT_EQ(log, (Log{"N:created", "N:enabled"}));
    f.Frames(1);
    // Stops the test before log[2] could read past the end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[2], "N:start");
}

TEST(Lifecycle, DestroyHappensAtFrameEndForTheWholeHierarchy) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::GameObject *root = nullptr, *child = nullptr;
    f.Add(0, [&](engine::Scene& s) {
        auto& holder = s.CreateObject("holder");
        root = &s.CreateObject("root", &holder);
        root->AddComponent<Recorder>(log, "R");
        child = &s.CreateObject("child", root);
        child->AddComponent<Recorder>(log, "C");
    });
    auto& scene = f.Open(0);
    f.Frames(1);
    log.clear();
    // Only requests the destruction: until the frame ends the object and its child can still be
    // found by name.
    scene.Destroy(*root);
    EXPECT_FALSE(root->destroyed()) << "destruction waits for the end of the frame";
    EXPECT_NE(scene.Find("child"), nullptr);
    f.Frames(1);
    // root and child are read after their destruction, so the scene must keep destroyed objects in
    // memory at least this long.
    EXPECT_TRUE(root->destroyed());
    EXPECT_TRUE(child->destroyed());
    EXPECT_EQ(scene.Find("child"), nullptr);
    // The surviving parent must drop its link to the destroyed root.
    EXPECT_EQ(scene.Find("holder")->children().size(), 0u);
    // Both still got this frame's callbacks, then disabled and destroyed, each once.
    EXPECT_EQ(Only(log, ":destroyed"), (Log{"R:destroyed", "C:destroyed"}));
    // For both callbacks the parent comes before the child.
    EXPECT_EQ(Only(log, ":disabled"), (Log{"R:disabled", "C:disabled"}));
    log.clear();
    f.Frames(2);
    EXPECT_TRUE(log.empty());
}

// At 1/30 s a frame, a delay of 1 s is 30 frames of game time. 15 run before the pause and 14
// after it, 29 in all, so the target still lives; the next frame destroys it. The 100 paused
// frames add nothing.
TEST(Lifecycle, DelayedDestroyWaitsGameTimeAndHoldsWhilePaused) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::GameObject* target = nullptr;
    f.Add(0, [&](engine::Scene& s) {
        target = &s.CreateObject("target");
        target->AddComponent<Recorder>(log, "T");
    });
    auto& scene = f.Open(0);
    scene.Destroy(*target, 1.0f);
    f.Frames(15);
    f.rt.clock().setTimeScale(0);
    f.Frames(100);
    EXPECT_FALSE(target->destroyed()) << "paused game time must hold a delayed destroy";
    f.rt.clock().setTimeScale(1);
    f.Frames(14);
    EXPECT_FALSE(target->destroyed());
    f.Frames(1);
    EXPECT_TRUE(target->destroyed());
    EXPECT_EQ(Only(log, ":destroyed").size(), 1u);
}

TEST(Lifecycle, FindersSkipInactiveAndDestroyedObjects) {
    test::SceneFixture f;
    engine::GameObject *a = nullptr, *b = nullptr;
    Log& log = f.log;
    f.Add(0, [&](engine::Scene& s) {
        a = &s.CreateObject("bus");
        a->setTag("Player");
        a->AddComponent<Recorder>(log, "A");
        b = &s.CreateObject("bus2");
        b->setTag("Player");
        b->AddComponent<Recorder>(log, "B");
    });
    auto& scene = f.Open(0);
    EXPECT_EQ(scene.FindWithTag("Player"), a);
    EXPECT_EQ(scene.FindAllWithTag("Player").size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u);
    // With the first match inactive, the search moves on to the second object. Passing true to the
    // type finder brings inactive objects back in, so A is again found first.
    a->SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Player"), b);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>()->id, "B");
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true)->id, "A");
    scene.Destroy(*b);
    f.Frames(1);
    // One tagged object is destroyed and the other inactive, so neither qualifies.
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true)->id, "A");
}

TEST(Lifecycle, SpawnBuildsThePrefabBeforeWakingIt) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::Prefab passenger{
        "Passenger", [&](engine::GameObject& o) {
            o.AddComponent<Recorder>(log, "P");
            f.rt.scene().CreateObject("Head", &o).AddComponent<Recorder>(log, "H");
            // Holds after both recorders are added: callbacks wait until the builder has returned,
            // so P wakes with its child already in place.
            EXPECT_TRUE(log.empty());
        }};
    f.Add(0, [](engine::Scene&) {});
    auto& scene = f.Open(0);
    auto& spawned = scene.Spawn(passenger, {1, 2, 3}, engine::Heading(90));
    // A spawn wakes object by object, parent first: P is enabled before H is created. A scene load
    // instead creates everything before enabling anything.
    EXPECT_EQ(log, (Log{"P:created", "P:enabled", "H:created", "H:enabled"}));
    EXPECT_EQ(spawned.name(), "Passenger");
    // Position and heading passed to Spawn end up on the prefab's root object; the tolerances
    // allow for rounding, as when the rotation is turned back into angles.
    EXPECT_NEAR(spawned.position().x, 1, 1e-5);
    EXPECT_NEAR(spawned.eulerAngles().y, 90, 1e-3);
    EXPECT_NE(spawned.FindChild("Head"), nullptr);
}
