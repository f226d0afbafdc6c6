// Input recordings: what is written plays back the same, hand-written files read as meant,
// and bad lines say where and what is wrong.
#include "app/InputRecording.h"

#include <gtest/gtest.h>

using brindor::app::InputPlayback;
using brindor::app::InputRecorder;
using engine::Action;
using engine::InputActions;
using engine::InputFrame;

namespace {
// Builds one frame of input. Held is the state during the frame, while pressed and released mark
// changes in that frame alone; all three are masks with one bit for each action.
InputFrame Frame(float throttle, float steer, std::uint32_t held = 0, std::uint32_t pressed = 0,
                 std::uint32_t released = 0, std::vector<engine::UiPress> presses = {}) {
    InputFrame f;
    f.driving.throttle = throttle;
    f.driving.steer = steer;
    f.actions.held = held;
    f.actions.pressed = pressed;
    f.actions.released = released;
    f.presses = std::move(presses);
    return f;
}
constexpr auto kHorn = InputActions::Bit(Action::Horn);
constexpr auto kCamera = InputActions::Bit(Action::Camera);
} // namespace

// Turns frames into text and back, and expects every field to be equal, not merely close.
TEST(InputRecording, WhatIsRecordedPlaysBackFrameForFrame) {
    // The steering value -0.3333333 has no exact binary form, so it checks that the text keeps
    // enough digits. The camera tap is pressed and released in one frame and never held, which a
    // recording of held states alone would lose.
    std::vector<InputFrame> run = {
        Frame(0, 0),
        Frame(0, 0, 0, 0, 0, {{"ContinueButton", false}}),
        Frame(1, -0.3333333f),
        Frame(1, -0.3333333f, kHorn, kHorn),           // horn goes down
        Frame(1, 0.125f, kHorn),                       // still held
        Frame(0.5f, 0.125f, 0, 0, kHorn),              // let go
        Frame(0.5f, 0.125f, 0, kCamera, kCamera),      // a tap of the camera key
        Frame(0, 0, 0, 0, 0, {{"BrakeButton", true}}), // a hold button let go
    };
    InputRecorder rec;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Frames are numbered from 0, so the eight entries end at frame 7, which the check on
        // lastFrame expects.
        rec.Add(std::int64_t(i), run[i]);
    }
    std::string error;
    auto back = InputPlayback::Parse(rec.text(), "run.txt", error);
    ASSERT_TRUE(back) << error << "\n" << rec.text();
    for (std::size_t i = 0; i < run.size(); ++i) {
        const InputFrame f = back->FrameAt(std::int64_t(i));
        EXPECT_EQ(f.driving, run[i].driving) << "frame " << i;
        EXPECT_EQ(f.actions, run[i].actions) << "frame " << i;
        EXPECT_EQ(f.presses, run[i].presses) << "frame " << i;
    }
    EXPECT_EQ(back->lastFrame(), 7);
}

// Comments, both on their own line and after an event, and blank lines must be skipped without
// disturbing the events around them.
TEST(InputRecording, AHandWrittenFileReadsAsMeant) {
    const char* text = "# drive off after the briefing\n"
                       "frame 30 press ContinueButton\n"
                       "frame 31 press IgnitionOnButton   # engine on\n"
                       "\n"
                       "frame 40 drive throttle=1\n"
                       "frame 90 drive steer=-0.5 handbrake=1\n"
                       "frame 95 down Horn\n"
                       "frame 100 up Horn\n";
    std::string error;
    auto p = InputPlayback::Parse(text, "hand.txt", error);
    ASSERT_TRUE(p) << error;
    EXPECT_TRUE(p->FrameAt(29).presses.empty());
    ASSERT_EQ(p->FrameAt(30).presses.size(), 1u);
    EXPECT_EQ(p->FrameAt(31).presses[0].handler, "IgnitionOnButton");
    // Before the first drive line the throttle is 0; it changes at frame 40 and not ahead of it.
    EXPECT_EQ(p->FrameAt(39).driving.throttle, 0);
    EXPECT_EQ(p->FrameAt(60).driving.throttle, 1) << "drive values stay until changed";
    // The line for frame 90 names only steering and handbrake, so the throttle of 1 set at frame
    // 40 must still be in force.
    const InputFrame f90 = p->FrameAt(90);
    EXPECT_EQ(f90.driving.throttle, 1);
    EXPECT_EQ(f90.driving.steer, -0.5f);
    EXPECT_TRUE(f90.driving.handbrake);
    // A down line gives a press in its own frame only, while the hold lasts until the matching up.
    // Frame 97 is therefore held but not pressed, and at frame 100 the action is released and no
    // longer held.
    EXPECT_TRUE(p->FrameAt(95).actions.wasPressed(Action::Horn));
    EXPECT_TRUE(p->FrameAt(97).actions.isHeld(Action::Horn));
    EXPECT_FALSE(p->FrameAt(97).actions.wasPressed(Action::Horn));
    const InputFrame f100 = p->FrameAt(100);
    EXPECT_TRUE(f100.actions.wasReleased(Action::Horn));
    EXPECT_FALSE(f100.actions.isHeld(Action::Horn));
}

TEST(InputRecording, BadLinesNameTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"frame 3 jump\n", "line 1: unknown event \"jump\""},
        {"frame 5 press A\nframe 4 press B\n", "line 2: frame 4 comes after frame 5"},
        {"frame x press A\n", "expected \"frame <number>"},
        {"frame -1 press A\n", "expected \"frame <number>"},
        {"press A\n", "expected \"frame <number>"},
        {"frame 1 press\n", "press needs exactly one handler name"},
        {"frame 1 down Trumpet\n", "down needs one action"},
        {"frame 1 drive speed=3\n", "\"speed=3\" is not one of"},
        {"frame 1 drive throttle=fast\n", "\"throttle=fast\""},
        {"frame 1 drive throttle=nan\n", "\"throttle=nan\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputPlayback::Parse(c.text, "bad.txt", error)) << c.text;
        // The name passed to Parse must lead the message, so that a player of several recordings
        // can tell which file is wrong.
        EXPECT_NE(error.find("bad.txt line"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    std::string error;
    // A file that can't be opened fails in the same way as a bad line: an empty result, with the
    // reason in the error text.
    EXPECT_FALSE(InputPlayback::Load("/nonexistent/run.txt", error));
    EXPECT_NE(error.find("could not be opened"), std::string::npos);
}
