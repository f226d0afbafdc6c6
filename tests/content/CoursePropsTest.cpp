// The courses' world props played through the frame loop with the real bus and physics, in
// small courses written inline: the barrier lifting 5 s after the bus first stands still in
// front of it, with the other bus beyond it driving off only then; the view gates switching
// the camera's view distance as the bus passes them; the sky moving on at each gate, round
// from the fifth to the first; the extra traffic driving its route.
#include "CourseFixture.h"
#include "bus/ArrowManager.h"
#include "bus/CameraFarScript.h"
#include "bus/CarDamageScript.h"
#include "bus/LOL.h"
#include "bus/OtherBusScript.h"
#include "bus/SkyboxChangeScript.h"
#include "content/world/RouteProps.h"
#include "mission/RouteTarget.h"
#include "platform/render/Camera.h"
#include "platform/traffic/TrafficCar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using brindor::BusScript;
using brindor::General;
using test::CourseFixture;

// Returns a copy of the guidance's target list, or an empty one when the layout has no
// ArrowManager. A missing manager then shows up as a wrong count in the caller's size check
// instead of a null dereference.
std::vector<engine::GameObject*> Targets(CourseFixture& f) {
    auto* guidance = f.layout->GetComponent<brindor::ArrowManager>();
    return guidance ? guidance->allTargets : std::vector<engine::GameObject*>{};
}

// A target counts as current only if it is active along with its parents, carries a RouteTarget,
// and that is flagged current. The component is tested for null before its flag is read, but the
// target itself must not be null.
bool Current(engine::GameObject* target) {
    auto* t = target->GetComponent<brindor::RouteTarget>();
    return target->activeInHierarchy() && t && t->current;
}

TEST(CourseProps, TheBarrierLiftsFiveSecondsAfterTheBusStandsStillAndOnlyThenTheOtherBusLeaves) {
    CourseFixture f(R"({"mission": 5, "objects": [
        {"kind": "barrier", "edge": "A-B", "toward": "B", "along": 60,
         "otherBus": {"route": ["A", "B"], "along": 930}},
        {"kind": "stand", "edge": "A-B", "toward": "B", "along": 140}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    f.Frames(1);
    const auto targets = Targets(f);
    // The barrier's waiting place and the stand are the two targets, in the file's order. The
    // indexes below rely on this count, so a mismatch stops the test.
    ASSERT_EQ(targets.size(), 2u);
    engine::GameObject* closed = f.layout->FindChild("Barrier/Barrier/Closed");
    engine::GameObject* open = f.layout->FindChild("Barrier/Barrier/Open");
    engine::GameObject* other = f.layout->FindChild("Other Bus");
    ASSERT_TRUE(closed && open && other);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(Current(targets[0])) << "the guidance leads to the waiting place";
    const glm::vec3 otherAt = other->position();

    // Up to the boom and stand: nothing changes for a while, then it lifts.
    ASSERT_TRUE(f.DriveToAndStop(54, 0.35f)) << "stood at " << f.along();
    // DriveToAndStop returns once the speed is below 0.05, so these seconds are counted from the
    // bus standing still. It began braking at 54 m, 6 m short of the barrier's place at 60 m,
    // which leaves it room to stop.
    f.Seconds(4.0f);
    EXPECT_TRUE(closed->activeSelf()) << "still down 4 s after standing";
    EXPECT_TRUE(Current(targets[0])) << "the guidance waits with the bus";
    // A small tolerance is used because the other bus need not hold its position to the last digit
    // while waiting.
    EXPECT_LT(glm::distance(other->position(), otherAt), 0.2f) << "the other bus waits too";
    // 4 s and 1.5 s make 5.5 s of standing, just past the 5 s the barrier waits. The two checks
    // therefore bracket the moment it lifts.
    f.Seconds(1.5f);
    EXPECT_FALSE(closed->activeSelf()) << "down no more 5 s after standing still";
    EXPECT_TRUE(open->activeSelf());
    EXPECT_TRUE(Current(targets[1])) << "the guidance moves on to the stand";
    EXPECT_FALSE(targets[0]->activeSelf());

    // The other bus drives off up its route and leaves the road at its end.
    f.Seconds(3);
    // North is -z, so driving up the road makes z smaller.
    EXPECT_LT(other->position().z, otherAt.z - 3) << "it is driving away up the road";
    // The other bus starts 930 m along a 1000 m road, so it has 70 m to cover before its route
    // ends and it is switched off.
    EXPECT_TRUE(f.FramesUntil([&] { return !other->activeSelf(); }, 40))
        << "gone at the end of its route, at " << -other->position().z;

    // The boom stays up; the bus drives on through it to the stand and wins there.
    ASSERT_TRUE(f.DriveToAndStop(134, 0.35f));
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    // Winning takes some time after the bus stops, so the test allows up to 8 s for the flag to be
    // raised.
    EXPECT_TRUE(f.FramesUntil([] { return General::_gameComplete; }, 8));
}

TEST(CourseProps, TheViewGatesOpenTheViewTo1000AndCloseItTo250AsTheBusPassesThem) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "viewGates",
        "one": {"edge": "A-B", "toward": "B", "along": 40},
        "two": {"edge": "A-B", "toward": "B", "along": 120}}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    engine::GameObject& view = f.scene().CreateObject("MainCamera");
    auto& camera = view.AddComponent<engine::Camera>();
    // 700 is neither of the values the gates set, so the first step can tell that no gate has
    // acted yet.
    camera.farClip = 700;
    // The fixture leaves the manager's camera and active bus unset. Both are filled in before the
    // first frame here, and the gates script is looked up on the bus only after two frames.
    f.general->MainCamera = &view;
    f.general->activePlayerBus = f.bus;
    f.Frames(2);
    auto* gates = f.bus->GetComponent<brindor::CameraFarScript>();
    ASSERT_NE(gates, nullptr) << "the bus is given the gates once the mission has it";
    EXPECT_EQ(gates->Camera, &view);
    ASSERT_TRUE(gates->ColliderOne && gates->ColliderTwo);
    EXPECT_TRUE(gates->ColliderOne->activeSelf());
    EXPECT_FALSE(gates->ColliderTwo->activeSelf()) << "gate two is armed by gate one";

    // What must hold once the bus is `past` metres up the road: the view distance and which of the
    // two gates is switched on.
    struct Step {
        float past; // metres up the road
        float far;
        bool oneOn, twoOn;
    };
    // The gates stand at 40 m and 120 m, so the steps look before the first, between them and
    // after the second. Passing a gate switches it off and the other on, so after gate two the
    // first is armed again.
    const Step steps[] = {{20, 700, true, false}, {60, 1000, false, true}, {140, 250, true, false}};
    f.Drive(0.6f);
    for (const Step& s : steps) {
        // The throttle is set once and never released, so the bus rolls through the gates, and
        // each step is checked on the first frame at or beyond its distance.
        ASSERT_TRUE(f.FramesUntil([&] { return f.along() >= s.past; }, 40)) << s.past;
        EXPECT_FLOAT_EQ(camera.farClip, s.far) << "at " << s.past << " m";
        EXPECT_EQ(gates->ColliderOne->activeSelf(), s.oneOn) << "at " << s.past << " m";
        EXPECT_EQ(gates->ColliderTwo->activeSelf(), s.twoOn) << "at " << s.past << " m";
    }
}

TEST(CourseProps, TheSkyMovesOnAtEachGateFromTheFifthBackToTheFirst) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "sky",
        "skies": ["Noon", "Sunset", "Dusk", "Night", "Morning"], "gates": [
        {"edge": "A-B", "toward": "B", "along": 40}, {"edge": "A-B", "toward": "B", "along": 70},
        {"edge": "A-B", "toward": "B", "along": 100}, {"edge": "A-B", "toward": "B", "along": 130},
        {"edge": "A-B", "toward": "B", "along": 160}, {"edge": "A-B", "toward": "B", "along": 190}
    ]}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    f.Frames(1);
    auto* cycle = f.layout->FindChild("Sky Cycle")->GetComponent<brindor::SkyboxChangeScript>();
    ASSERT_NE(cycle, nullptr);
    std::vector<std::string> names;
    for (const auto& sky : cycle->Skybox) {
        names.push_back(sky.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Day", "Noon", "Sunset", "Dusk", "Night", "Morning"}))
        << "entry 0 the world's own sky, then the five in the file's order";
    // The counter starts at 1, not 0: entry 0 is the world's own sky and stays outside the cycle.
    EXPECT_EQ(cycle->counter, 1);

    f.Drive(0.6f);
    // The expected counter after each of the six gates. The fifth takes it from 5 back to 1,
    // skipping 0, and the sixth shows that the cycle carries on from there.
    const int after[] = {2, 3, 4, 5, 1, 2};
    for (int i = 0; i < 6; ++i) {
        // Gate i stands at 40 + 30 * i metres and is checked 10 m beyond: 50 for the first, 80 for
        // the second, 200 for the last. The next gate is still 20 m ahead, so exactly one more has
        // been passed each time.
        const float past = 40 + 30 * static_cast<float>(i) + 10;
        ASSERT_TRUE(f.FramesUntil([&] { return f.along() >= past; }, 40)) << past;
        EXPECT_EQ(cycle->counter, after[i]) << "past gate " << i;
    }
}

TEST(CourseProps, ExtraTrafficDrivesItsRouteWearingAsTheFileSays) {
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "traffic", "route": ["B", "A"],
        "loop": false, "cars": 3, "speed": 8, "damage": 2.5, "health": 40}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    f.Frames(2);
    std::vector<engine::GameObject*> cars;
    // The cars are picked out by their TrafficCar component among the layout's direct children;
    // one nested deeper would not be counted.
    for (engine::GameObject* o : f.layout->children()) {
        if (o->GetComponent<engine::TrafficCar>()) {
            cars.push_back(o);
        }
    }
    ASSERT_EQ(cars.size(), 3u);
    std::vector<float> startZ;
    for (engine::GameObject* car : cars) {
        EXPECT_EQ(car->tag(), "TRAFFIC");
        auto* wear = car->GetComponent<brindor::CarDamageScript>();
        ASSERT_NE(wear, nullptr);
        EXPECT_FLOAT_EQ(wear->damageConstant, 2.5f);
        EXPECT_FLOAT_EQ(wear->carHealth, 40);
        // The road's middle is at x = 0, so a negative product means the car and the bus are on
        // opposite sides of it.
        EXPECT_LT(car->position().x * f.bus->position().x, 0)
            << "in the southbound lane, across the road from the bus";
        startZ.push_back(car->position().z);
    }
    f.Seconds(5);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // South is +z. At 8 m/s a car covers at most about 40 m in 5 s, so asking for 15 leaves
        // room for pulling away or slowing behind another car.
        EXPECT_GT(cars[i]->position().z, startZ[i] + 15) << "car " << i << " drives south";
    }
}

} // namespace
