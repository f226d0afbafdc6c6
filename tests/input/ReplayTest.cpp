// A frame of input is a plain value: recorded in one run, played back in a fresh one, it
// presses the same handlers by name and tells the vehicle the same thing.
#include "InputScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A HUD with a pause button, a horn that is held and a throttle pedal; its handlers write
// to `log`.
void BuildHud(Scene& s, std::vector<std::string>& log) {
    test::AddButton(s, "Pause", {1180, 20}, {80, 80}).AddListener("PauseButton", [&log] {
        log.push_back("PauseButton");
    });
    auto& horn = test::AddHold(s, "Horn", DriveRole::None, {600, 600}, {80, 80});
    horn.AddListener("HornOn", [&log] { log.push_back("HornOn"); });
    horn.AddReleaseListener("HornOf", [&log] { log.push_back("HornOf"); });
    test::AddHold(s, "Throttle", DriveRole::Throttle, {1100, 560}, {120, 120});
}

} // namespace

TEST(Replay, RecordedFramesPlayBackTheSameHandlersAndControls) {
    std::vector<std::string> liveLog;
    std::vector<InputFrame> recorded;
    {
        test::InputScene live([&](Scene& s) { BuildHud(s, liveLog); });
        auto step = [&] {
            live.Frames(1);
            recorded.push_back(live.input.frame());
        };
        live.Touch(1, PointerPhase::Down, {1160, 620}); // throttle
        live.KeyDown(Key::D);
        step();
        live.Touch(2, PointerPhase::Down, {640, 640}); // horn
        live.KeyDown(Key::C);
        step();
        step();
        live.Touch(2, PointerPhase::Up, {640, 640});
        live.KeyUp(Key::C);
        live.Touch(3, PointerPhase::Down, {1220, 60});
        live.Touch(3, PointerPhase::Up, {1220, 60}); // pause
        step();
        live.Touch(1, PointerPhase::Up, {1160, 620});
        live.KeyUp(Key::D);
        step();
    }
    ASSERT_EQ(liveLog, (std::vector<std::string>{"HornOn", "HornOf", "PauseButton"}));
    ASSERT_EQ(recorded[1].presses, (std::vector<UiPress>{{"HornOn", false}}));
    ASSERT_TRUE(recorded[1].actions.wasPressed(Action::Camera));

    std::vector<std::string> replayLog;
    test::InputScene replay([&](Scene& s) { BuildHud(s, replayLog); });
    // Live events arriving meanwhile are ignored.
    replay.KeyDown(Key::W);
    for (const InputFrame& f : recorded) {
        replay.input.ReplayFrame(f);
        EXPECT_EQ(replay.controls(), f.driving);
        EXPECT_EQ(replay.actions(), f.actions);
        replay.rt.Frame(test::InputScene::kFrame);
    }
    EXPECT_EQ(replayLog, liveLog);
    EXPECT_GT(recorded[0].driving.steer, 0.0f);
    EXPECT_EQ(recorded[0].driving.throttle, 1.0f);

    // Back to live input: the old keys are not stuck down.
    replay.Frames(1);
    EXPECT_EQ(replay.controls().throttle, 0.0f);
}

TEST(DrivingOutput, AnAutopilotCanTakeTheWheel) {
    test::InputScene t;
    t.input.writesDrivingControls = false;
    DrivingControls::Current().throttle = 0.7f;
    t.KeyDown(Key::S);
    t.Frames(1);
    EXPECT_EQ(t.controls().throttle, 0.7f);
    EXPECT_EQ(t.controls().brake, 0.0f);
    EXPECT_EQ(t.input.frame().driving.brake, 1.0f) << "still worked out, for the record";
}
