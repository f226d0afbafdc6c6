// The animated cash display: counting speed, end state, restarts and the counting sound.
#include "state/CashManager.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <gtest/gtest.h>

namespace {

// One object carries the label, the ticking source and the CashManager that drives both. The store
// and the runtime are declared before what uses them, so they are destroyed after it.
struct CashFixture : ::testing::Test {
    engine::ProgressStore store; // memory only
    engine::Runtime rt;
    engine::AudioSystem audio{rt};
    brindor::CashManager* cash = nullptr;
    engine::Label* label = nullptr;
    engine::AudioSource* tick = nullptr;

    void SetUp() override {
        // The store has to be installed and filled before the scene opens, because the display
        // takes its starting value from it.
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::CASH, 1000);
        rt.AddService(audio);
        rt.scenes().Register(0, "menu", [this](engine::Scene& s) {
            auto& o = s.CreateObject("CashLabel");
            label = &o.AddComponent<engine::Label>();
            tick = &o.AddComponent<engine::AudioSource>(engine::AudioClip::Tone("tick", 0.1, 1200));
            cash = &o.AddComponent<brindor::CashManager>();
            cash->coinsLabel = label;
            cash->countingAudioSource = tick;
        });
        rt.scenes().OpenNow(0);
        rt.RunFrames(1);
    }
    // The global pointer would outlive the store, which goes with the fixture.
    void TearDown() override { engine::SetProgress(nullptr); }

    // Frames until the count ends (or `limit`).
    int FramesToEnd(int limit = 300) {
        // Counts from 1, so a count that ends in the first frame returns 1. Running out of frames
        // returns -1, which fails the lower bounds in the tests.
        for (int i = 1; i <= limit; ++i) {
            rt.Frame(1.0 / 30);
            if (cash->endedAnimation) {
                return i;
            }
        }
        return -1;
    }
};

} // namespace

TEST_F(CashFixture, StartShowsTheStoredBalance) {
    EXPECT_EQ(label->text, "1,000");
    EXPECT_FLOAT_EQ(cash->originalValue, 1000);
}

TEST_F(CashFixture, CountsTakeAboutFourThirdsOfASecondWhateverTheAmount) {
    struct Case {
        bool up;
        int amount;
        int storedAfter;
        const char* shownAfter;
    };
    for (const Case c : {Case{true, 1000, 2000, "2,000"}, Case{true, 25000, 26000, "26,000"},
                         Case{false, 1000, 0, "0"}, Case{false, 600, 400, "400"}}) {
        // The previous case left its own result behind, so both the balance and the value on
        // display go back to 1000.
        store.SetInt(brindor::keys::CASH, 1000);
        cash->originalValue = 1000;
        c.up ? cash->IncreaseCash(c.amount) : cash->DecreaseCash(c.amount);
        EXPECT_EQ(store.GetInt(brindor::keys::CASH), c.storedAfter)
            << "the balance changes at once";
        const int frames = FramesToEnd();
        // Four thirds of a second at 30 frames a second is 40 frames, with one frame allowed
        // either way for rounding.
        EXPECT_GE(frames, 39) << c.amount;
        EXPECT_LE(frames, 41) << c.amount;
        EXPECT_EQ(label->text, c.shownAfter);
        EXPECT_FALSE(cash->increaseBool || cash->decreaseBool);
    }
}

TEST_F(CashFixture, ShowsIntermediateValuesAndCountsWhilePaused) {
    // With game time stopped, the count can only advance on real time.
    rt.clock().setTimeScale(0);
    engine::AudioListener::pause = true;
    cash->IncreaseCash(1000);
    rt.RunFrames(20); // 0.667 s of real time: 750 × 0.667 = 500 coins
    EXPECT_EQ(label->text, "1,500");
    EXPECT_TRUE(tick->isPlaying());
    EXPECT_TRUE(tick->audible()) << "the counting sound ignores the global pause";
    EXPECT_TRUE(tick->ignoreListenerVolume);
    FramesToEnd();
    EXPECT_EQ(label->text, "2,000");
    EXPECT_FALSE(tick->isPlaying()) << "the counting sound stops with the count";
    engine::AudioListener::pause = false;
}

TEST_F(CashFixture, AOneCoinCountEndsOnItsFirstFrame) {
    // At the pace of the larger counts a single coin would take 40 frames, so this is a case of
    // its own.
    cash->IncreaseCash(1);
    EXPECT_EQ(FramesToEnd(), 1);
    EXPECT_EQ(label->text, "1,001");
}

TEST_F(CashFixture, ASecondCountRestartsFromTheValueOnDisplay) {
    cash->IncreaseCash(1000);
    rt.RunFrames(20);
    ASSERT_EQ(label->text, "1,500");
    cash->IncreaseCash(1000);
    // The new target builds on the 1500 shown, not on the 2000 stored, so it is 2500 while the
    // balance is already 3000. The last step has to take the stored value, or the display would
    // stay 500 short.
    EXPECT_FLOAT_EQ(cash->targetValue, 2500);
    EXPECT_EQ(store.GetInt(brindor::keys::CASH), 3000);
    FramesToEnd();
    EXPECT_EQ(label->text, "3,000") << "the count ends on the stored balance";
    EXPECT_FLOAT_EQ(cash->originalValue, 3000);
}

TEST_F(CashFixture, TurningRoundMidCountStillAnimates) {
    cash->IncreaseCash(1000);
    rt.RunFrames(20);
    // The balance is back at 1000 while the label shows 1,500, so there is still a way to count
    // down. The next frame must not report the count as ended.
    cash->DecreaseCash(1000);
    rt.RunFrames(1);
    EXPECT_FALSE(cash->endedAnimation);
    FramesToEnd();
    EXPECT_EQ(label->text, "1,000");
}
