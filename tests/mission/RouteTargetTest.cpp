/*
 * Checks which target RouteTarget::Current picks from a scene of three. Each case builds its own
 * runtime and scene from a row of flags, runs one frame, then compares the name of the target
 * found, or expects null.
 */
#include "mission/RouteTarget.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using brindor::RouteTarget;

// Three targets A, B, C in scene order; each case switches some off, marks one current and
// says which one the course shows.
struct Case {
    const char* name;
    // Indexed alike, 0 to 2 for A to C. A target can be put out of play in two ways: active
    // switches the whole object, enabled only its RouteTarget component.
    std::vector<bool> active, enabled, current;
    const char* expected; // nullptr: none
};

TEST(RouteTarget, TheCurrentOneIsTheMarkedActiveTargetElseTheFirstActive) {
    const Case cases[] = {
        {"first in scene order when none is marked", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, "A"},
        {"the marked one wins over scene order", {1, 1, 1}, {1, 1, 1}, {0, 0, 1}, "C"},
        {"an inactive marked one is passed over", {1, 1, 0}, {1, 1, 1}, {0, 0, 1}, "A"},
        {"a disabled one is passed over", {1, 1, 1}, {0, 1, 1}, {0, 0, 0}, "B"},
        {"none when every target is off", {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        // The builder reads the case by reference, which holds because the runtime lives no longer
        // than this pass of the loop.
        rt.scenes().Register(0, "course", [&](engine::Scene& s) {
            const char* names[] = {"A", "B", "C"};
            for (std::size_t i = 0; i < 3; ++i) {
                engine::GameObject& o = s.CreateObject(names[i]);
                auto& t = o.AddComponent<RouteTarget>();
                t.current = c.current[i];
                t.setEnabled(c.enabled[i]);
                o.SetActive(c.active[i]);
            }
        });
        rt.scenes().OpenNow(0);
        rt.RunFrames(1);
        RouteTarget* found = RouteTarget::Current(rt.scene());
        // The row with no expected name still marks A as current, so a mark alone must not bring
        // back a target that is off.
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->gameObject().name(), c.expected) << c.name;
        }
    }
}

} // namespace
