// Timed sequences: waits on game and real time under different time scales, nesting, and the
// rules that end a sequence.
#include "SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Sequence;

// The references are kept across the wait, so the caller's int and clock must still exist when the
// body resumes.
Sequence WaitThenMark(bool real, float seconds, int& doneAtFrame, engine::FrameClock& clock) {
    if (real) {
        co_await engine::RealSeconds{seconds};
    } else {
        co_await engine::GameSeconds{seconds};
    }
    // Reached only once the wait is over, so the caller's starting 0 stays in place when the wait
    // never ends.
    doneAtFrame = int(clock.frameCount());
}

// Has no end of its own: it runs until it is stopped or its owner is destroyed. The increment
// follows the wait, so starting it adds nothing and each later frame adds one.
Sequence CountFrames(int& counter) {
    for (;;) {
        co_await engine::NextFrame{};
        ++counter;
    }
}

Sequence Inner(std::vector<std::string>& log) {
    log.push_back("inner begins");
    co_await engine::GameSeconds{0.1f};
    log.push_back("inner ends");
}

Sequence Outer(std::vector<std::string>& log) {
    log.push_back("outer begins");
    // Awaiting another sequence runs it straight away to its own first wait, and this body goes on
    // in the same frame in which the inner one finishes.
    co_await Inner(log);
    log.push_back("outer resumes");
    co_await engine::NextFrame{};
    log.push_back("outer ends");
}

struct Host : engine::Component {};

} // namespace

struct WaitCase {
    const char* name;
    bool real;
    float scale;
    int expectedFrame; // frame on which the 1 s wait ends; 0 = never within 200 frames
};

class SequenceWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceWaits, EndOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    test::SceneFixture f;
    Host* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    f.Open(0);
    // Set before the sequence starts, so that the whole wait runs under the scale being tested.
    f.rt.clock().setTimeScale(c.scale);
    int doneAt = 0;
    host->StartSequence(WaitThenMark(c.real, 1.0f, doneAt, f.rt.clock()));
    f.Frames(200);
    EXPECT_EQ(doneAt, c.expectedFrame);
}

// Frames last 1/30 s. At scale 0.5 each adds 1/60 s of game time, so 1 s takes 60 frames; at scale
// 0 none is added and the game wait never ends. Real waits ignore the scale and take 30 frames in
// all three cases.
INSTANTIATE_TEST_SUITE_P(Scales, SequenceWaits,
                         ::testing::Values(WaitCase{"game_scale_1", false, 1.0f, 30},
                                           WaitCase{"game_scale_half", false, 0.5f, 60},
                                           WaitCase{"game_scale_0", false, 0.0f, 0},
                                           WaitCase{"real_scale_1", true, 1.0f, 30},
                                           WaitCase{"real_scale_half", true, 0.5f, 30},
                                           WaitCase{"real_scale_0", true, 0.0f, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sequences, RunAtOnceToTheFirstWaitAndNestInOrder) {
    test::SceneFixture f;
    Host* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    f.Open(0);
    auto& log = f.log;
    host->StartSequence(Outer(log));
    // No frame has run yet: both first lines come from inside the StartSequence call itself.
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins"}));
    f.Frames(3); // 0.1 s = 3 frames
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner begins", "inner ends",
                                             "outer resumes"}));
    // The outer body began its NextFrame wait during the third frame, so it takes a fourth to
    // finish. After that neither the outer nor the inner sequence counts as live.
    f.Frames(1);
    EXPECT_EQ(log.back(), "outer ends");
    EXPECT_EQ(f.rt.sequences().liveCount(), 0u);
}

TEST(Sequences, OwnerDeactivationKeepsThemDestructionEndsThem) {
    test::SceneFixture f;
    Host* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    auto& scene = f.Open(0);
    int counter = 0;
    host->StartSequence(CountFrames(counter));
    f.Frames(3);
    EXPECT_EQ(counter, 3);
    host->gameObject().SetActive(false);
    f.Frames(2);
    EXPECT_EQ(counter, 5) << "an inactive owner does not stop its sequences";
    scene.Destroy(host->gameObject());
    f.Frames(1); // the destroy lands at the end of this frame, after the sequence phase
    // Read after the destroying frame because the sequence still ran in it, taking the count from
    // 5 to 6. A value read before that frame would not match the later one.
    const int atDestroy = counter;
    f.Frames(3);
    EXPECT_EQ(counter, atDestroy);
    EXPECT_EQ(f.rt.sequences().liveCount(), 0u);
}

TEST(Sequences, StopEndsOnlyTheChosenOneAndInvokeCallsLater) {
    test::SceneFixture f;
    Host* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    f.Open(0);
    int a = 0, b = 0, called = 0;
    auto idA = host->StartSequence(CountFrames(a));
    host->StartSequence(CountFrames(b));
    host->Invoke([&] { ++called; }, 0.5f);
    f.Frames(2);
    host->StopSequence(idA);
    // The id stops counting as running at once, with no frame needed in between.
    EXPECT_FALSE(f.rt.sequences().IsRunning(idA));
    // 2 + 13 frames make 15, the very frame on which the 0.5 s call falls due.
    f.Frames(13);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 15);
    EXPECT_EQ(called, 1) << "0.5 s of game time is 15 frames";
    // Long enough for two more calls if Invoke repeated instead of firing once.
    f.Frames(30);
    EXPECT_EQ(called, 1);
}

namespace {
Sequence StopsItself(engine::Component& c, engine::SequenceId& id, int& after) {
    // This wait must come before the id is used: the body runs to here inside StartSequence,
    // before the caller has stored the returned id. It is also why the id is taken by reference.
    co_await engine::NextFrame{};
    c.StopSequence(id);
    ++after; // code after a self-stop still runs to the next wait
    co_await engine::NextFrame{};
    ++after;
}
} // namespace

TEST(Sequences, ASequenceMayStopItself) {
    test::SceneFixture f;
    Host* host = nullptr;
    f.Add(0, [&](engine::Scene& s) { host = &s.CreateObject("host").AddComponent<Host>(); });
    f.Open(0);
    engine::SequenceId id = 0;
    int after = 0;
    id = host->StartSequence(StopsItself(*host, id, after));
    f.Frames(5);
    // Only the increment right after the stop ran; had the sequence resumed from its second wait,
    // this would be 2.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.rt.sequences().liveCount(), 0u);
}
