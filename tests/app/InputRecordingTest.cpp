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
// held, pressed and released are bit masks of actions. held is the state during the frame, while
// the other two mark changes within it, so a key going down sets both held and pressed.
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

// Round trip through the text form. Driving values are compared exactly, so the recorder has to
// write enough digits for -0.3333333f to parse back to the same float. The camera tap is pressed
// and released in one frame and never held, a case that a comparison of held bits alone would
// lose.
TEST(InputRecording, WhatIsRecordedPlaysBackFrameForFrame) {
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
    // The index serves as the frame number, which keeps the numbers rising; the parser refuses a
    // file whose frames go backwards.
    for (std::size_t i = 0; i < run.size(); ++i) {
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
    // Eight frames counted from 0, the last one carrying an event of its own.
    EXPECT_EQ(back->lastFrame(), 7);
}

// Covers what the recorder's output does not show: comments on their own line or after an event,
// blank lines, and gaps between frame numbers. A press belongs to its one frame, whereas driving
// values and held actions carry over the gaps.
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
    EXPECT_EQ(p->FrameAt(39).driving.throttle, 0);
    EXPECT_EQ(p->FrameAt(60).driving.throttle, 1) << "drive values stay until changed";
    const InputFrame f90 = p->FrameAt(90);
    // The line for frame 90 names only steer and handbrake, so the throttle set at frame 40 must
    // still be 1.
    EXPECT_EQ(f90.driving.throttle, 1);
    EXPECT_EQ(f90.driving.steer, -0.5f);
    EXPECT_TRUE(f90.driving.handbrake);
    EXPECT_TRUE(p->FrameAt(95).actions.wasPressed(Action::Horn));
    // Frame 97 has no line of its own: the horn is still held from frame 95, but the press itself
    // must not repeat.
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
    // The frame numbers probe both ends of the range: -1 is just below it and 10000001 just above.
    // The twenty-digit number does not fit in 64 bits, yet must be reported as out of range, not
    // as something other than a number. nan has its own case because common float parsers accept
    // it.
    const Case cases[] = {
        {"frame 3 jump\n", "line 1: unknown event \"jump\""},
        {"frame 5 press A\nframe 4 press B\n", "line 2: frame 4 comes after frame 5"},
        {"frame x press A\n", "\"x\" is not a frame number"},
        {"frame -1 press A\n", "frame -1 is out of range"},
        {"frame 1 tap Horn\nframe 2147483647 press A\n",
         "line 2: frame 2147483647 is out of range"},
        {"frame 99999999999999999999 press A\n", "frame 99999999999999999999 is out of range"},
        {"frame 10000001 tap Horn\n", "frames run from 0 to 10000000"},
        {"press A\n", "expected \"frame <number>"},
        {"frame 1 press\n", "press needs exactly one handler name"},
        {"frame 1 down Trumpet\n", "down needs one action"},
        {"frame 1 drive speed=3\n", "\"speed=3\" is not one of"},
        {"frame 1 drive throttle=fast\n", "\"throttle=fast\""},
        {"frame 1 drive throttle=nan\n", "\"throttle=nan\""},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(InputPlayback::Parse(c.text, "bad.txt", error)) << c.text;
        EXPECT_LT(error.size(), 200u) << "echoed input is cut";
        EXPECT_NE(error.find("bad.txt line"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    std::string error;
    // Load must judge the path before reading it, since /dev/zero never reaches an end of file.
    EXPECT_FALSE(InputPlayback::Load("/nonexistent/run.txt", error));
    EXPECT_NE(error.find("could not be opened: there is no such file"), std::string::npos);
    EXPECT_FALSE(InputPlayback::Load("/tmp", error));
    EXPECT_NE(error.find("/tmp is a folder"), std::string::npos) << error;
    EXPECT_FALSE(InputPlayback::Load("/dev/zero", error)) << "read until memory runs out";
    EXPECT_NE(error.find("/dev/zero is a device"), std::string::npos) << error;
}

// Long lines and crowded frames: what is echoed is cut, and a frame holds at most as many
// presses as a player could make, so that no frame of a replay costs more than a frame of play.
TEST(InputRecording, HugeLinesAndCrowdedFramesAreRefusedInWords) {
    // One megabyte of a single letter, put in turn where the event, the handler, the driving value
    // and the frame number belong, as each of these is echoed by a different message.
    const std::string huge(1 << 20, 'x');
    const struct {
        std::string text;
        const char* mentions;
    } cases[] = {
        {"frame 1 " + huge + "\n", "unknown event \"xxxx"},
        {"frame 1 press " + huge + "\n", "too long for a handler name"},
        {"frame 1 drive throttle=" + huge + "\n", "is not one of throttle="},
        {"frame " + huge + " press A\n", "is not a frame number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputPlayback::Parse(c.text, "big.txt", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error.substr(0, 300);
        EXPECT_LT(error.size(), 200u);
    }
    // Fills frame 7 exactly to the limit. The extra press in frame 8 is accepted, which shows that
    // the count starts again with each frame.
    std::string many;
    for (int i = 0; i < InputPlayback::kMaxPressesPerFrame; ++i) {
        many += "frame 7 press ContinueButton\n";
    }
    std::string error;
    EXPECT_TRUE(InputPlayback::Parse(many + "frame 8 press ContinueButton\n", "ok.txt", error))
        << error;
    EXPECT_FALSE(InputPlayback::Parse(many + "frame 7 release HornOf\n", "many.txt", error));
    EXPECT_NE(error.find("many.txt line 101: more than 100 presses and releases in frame 7"),
              std::string::npos)
        << error;
}
