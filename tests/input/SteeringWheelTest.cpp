// The on-screen steering wheel: dragged round its hub, clamped, springing back when let go.
#include "platform/input/SteeringWheel.h"

#include "InputScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A 300x300 wheel centred at (900, 450); the game in wheel mode.
constexpr glm::vec2 kHub{900, 450};

struct WheelScene {
    SteeringWheel* wheel = nullptr;
    test::InputScene t{[this](Scene& s) {
        wheel = &test::Place(s, "steeringControl", kHub - glm::vec2(150), {300, 300})
                     .AddComponent<SteeringWheel>();
    }};
    WheelScene() { t.input.setControlMode(ControlMode::Wheel); }
};

// A point `radius` from the hub at a clockwise angle from 3 o'clock (canvas y is down).
glm::vec2 At(float degrees, float radius = 120) {
    const float r = glm::radians(degrees);
    return kHub + radius * glm::vec2(std::cos(r), std::sin(r));
}

// Drags pointer 1 along the clockwise angles given, in steps of at most 30 degrees, one
// event per step and one frame at the end.
void DragThrough(test::InputScene& t, float from, float to) {
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 30.0f));
    for (int i = 1; i <= steps; ++i) {
        t.Touch(1, PointerPhase::Move, At(from + (to - from) * float(i) / float(steps)));
    }
    t.Frames(1);
}

} // namespace

TEST(SteeringWheel, AngleFollowsTheDragRoundTheHubWithinTheLimit) {
    const struct {
        const char* name;
        float grabAt;
        std::vector<float> path; // clockwise degrees the finger passes through, in order
        float angle;
    } cases[] = {
        {"quarter turn clockwise", 0, {90}, 90},
        {"quarter turn anticlockwise", 0, {-90}, -90},
        {"grabbed anywhere on the rim", 135, {180}, 45},
        {"half a turn and more adds up", 0, {90, 180, 190}, 190},
        {"clamped at the limit", 0, {90, 180, 270, 300}, 200},
        {"back from the limit at once", 0, {90, 180, 270, 240}, 170},
        {"clamped the other way", 0, {-120, -240, -330}, -200},
        {"there and back", -60, {30, -60}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WheelScene w;
        w.t.Touch(1, PointerPhase::Down, At(c.grabAt));
        w.t.Frames(1);
        ASSERT_TRUE(w.wheel->grabbed());
        EXPECT_EQ(w.wheel->angle(), 0.0f) << "grabbing does not turn it";
        float from = c.grabAt;
        for (float to : c.path) {
            DragThrough(w.t, from, to);
            from = to;
        }
        EXPECT_NEAR(w.wheel->angle(), c.angle, 0.01f);
        EXPECT_NEAR(w.t.controls().steer, c.angle / 200.0f, 1e-4f);
        // The wheel object turns with it (about +Z, into the canvas), so it can be drawn
        // turned: its x axis points where the rim's 3 o'clock mark has gone.
        const glm::vec3 mark = w.wheel->gameObject().localRotation() * glm::vec3(1, 0, 0);
        const float r = glm::radians(c.angle);
        EXPECT_NEAR(mark.x, std::cos(r), 1e-4f);
        EXPECT_NEAR(mark.y, std::sin(r), 1e-4f);
    }
}

TEST(SteeringWheel, SpringsBackWhenLetGo) {
    WheelScene w;
    w.t.Touch(1, PointerPhase::Down, At(0));
    DragThrough(w.t, 0, 180);
    ASSERT_NEAR(w.wheel->angle(), 180, 0.01f);
    w.t.Frames(10);
    EXPECT_NEAR(w.wheel->angle(), 180, 0.01f) << "held still, it stays turned";

    w.t.Touch(1, PointerPhase::Up, At(180));
    std::vector<float> angles;
    for (int i = 0; i < 12; ++i) {
        w.t.Frames(1);
        angles.push_back(w.wheel->angle());
    }
    // 540 degrees a second is 18 a frame: from 180 to the centre in ten frames, no further.
    EXPECT_NEAR(angles[0], 162, 0.01f);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        EXPECT_LE(angles[i], angles[i - 1]);
    }
    EXPECT_NEAR(angles[9], 0.0f, 0.01f);
    EXPECT_EQ(angles[10], 0.0f);
    EXPECT_EQ(angles[11], 0.0f);
    EXPECT_EQ(w.t.controls().steer, 0.0f);
    EXPECT_FALSE(w.wheel->grabbed());
}

TEST(SteeringWheel, ADragKeepsTurningOffTheWheelAndIgnoresTheHub) {
    WheelScene w;
    // Grab on the rim, then carry on far outside the wheel's rectangle.
    w.t.Touch(1, PointerPhase::Down, At(0));
    w.t.Touch(1, PointerPhase::Move, At(45, 400));
    w.t.Touch(1, PointerPhase::Move, At(90, 400));
    w.t.Frames(1);
    EXPECT_NEAR(w.wheel->angle(), 90, 0.01f);

    // Through the hub: the angle does not flip by half a turn, the drag picks up on the far
    // side from where the finger comes out.
    w.t.Touch(1, PointerPhase::Move, kHub + glm::vec2(1, 2));
    w.t.Touch(1, PointerPhase::Move, At(-90));
    w.t.Frames(1);
    EXPECT_NEAR(w.wheel->angle(), 90, 0.01f);
    DragThrough(w.t, -90, -60);
    EXPECT_NEAR(w.wheel->angle(), 120, 0.01f);
}

TEST(SteeringWheel, APressOffTheWheelDoesNotGrabIt) {
    WheelScene w;
    w.t.Touch(1, PointerPhase::Down, kHub + glm::vec2(200, 0));
    w.t.Touch(1, PointerPhase::Move, kHub + glm::vec2(0, 200));
    w.t.Frames(1);
    EXPECT_FALSE(w.wheel->grabbed());
    EXPECT_EQ(w.wheel->angle(), 0.0f);
}

TEST(SteeringWheel, HidingItCentresItAndLetsGo) {
    WheelScene w;
    w.t.Touch(1, PointerPhase::Down, At(0));
    DragThrough(w.t, 0, 90);
    w.wheel->gameObject().SetActive(false);
    w.t.Frames(1);
    EXPECT_EQ(w.wheel->angle(), 0.0f);
    EXPECT_EQ(w.t.controls().steer, 0.0f);
    // Shown again: the old finger does not drag it.
    w.wheel->gameObject().SetActive(true);
    w.t.Touch(1, PointerPhase::Move, At(180));
    w.t.Frames(1);
    EXPECT_EQ(w.wheel->angle(), 0.0f);
}
