// How a mission ends: the countdown running out, the outcome flags other components raise
// (the first outcome of a load wins, a loss wins a tie), and what each end screen shows.
#include "MissionScene.h"

#include <gtest/gtest.h>

using brindor::General;
using test::MissionScene;

namespace {

// The fail screen comes up 0.5 s of real time and 1.5 s of game time after it starts.
constexpr double kFailScreenSeconds = 2.0;
// The complete screen waits 0.5 s of real time and then 2.5 s of game time. The tests wait a
// little longer than this so that the panel's fade can finish too.
constexpr double kCompleteScreenSeconds = 3.0;

// The clip was started exactly once as a one-shot on the source (nothing moves audio on in
// these scenes, so one-shots stay listed).
bool PlayedOnce(const engine::AudioSource* source, const engine::ClipRef& clip) {
    // Counting the matches, instead of stopping at the first, makes a clip that was started twice
    // fail just like one that was not started.
    int n = 0;
    for (const auto& shot : source->oneShots()) {
        n += shot.clip == clip;
    }
    return n == 1;
}

} // namespace

TEST(GeneralOutcome, TheCountdownRunsOutIntoTheFailScreen) {
    MissionScene t;
    t.StartDriving();
    // Fifteen frames take off 0.5 s, so 0.49 s runs out right at the end of them and the fail
    // sequence has only just begun when the first checks run.
    t.g().gamePlayTimer = 0.49f;
    // Only the stored values change here; the bus's class-wide fuel and health stay at 1. The
    // texts checked further down therefore show that the fail screen reads the store: 0.63 gives
    // 63 L and 0.7 gives 70%.
    t.store.SetFloat(test::keys::FUEL, 0.63f);
    t.store.SetFloat(test::keys::HEALTH, 0.7f);
    t.Frames(15); // 0.5 s
    EXPECT_EQ(t.g().failReasonText->text, "Your Given Time is UP!");
    // The countdown has already passed below zero, but the text stops at zero.
    EXPECT_EQ(t.g().gamePlayTimerText->text, "00 : 00");
    EXPECT_TRUE(t.g().once);
    EXPECT_TRUE(PlayedOnce(t.g().GameFailAudio, t.g().failSound));
    EXPECT_TRUE(engine::AudioListener::pause) << "the end screen pauses all audio";
    EXPECT_FALSE(t.g().cfCanvas->activeSelf());
    EXPECT_FALSE(t.g().miniMapCanvas->enabled());
    EXPECT_EQ(t.store.GetInt(test::keys::Reverse), 0);
    EXPECT_EQ(MissionScene::Alpha(t.g().overPanel), 0.0f) << "not yet";

    t.Seconds(kFailScreenSeconds + 0.3);
    EXPECT_EQ(MissionScene::Alpha(t.g().overPanel), 1.0f);
    EXPECT_EQ(MissionScene::Alpha(t.g().mainPanel), 0.0f);
    EXPECT_EQ(MissionScene::Alpha(t.g().mainContainer), 0.0f);
    EXPECT_EQ(t.rt.clock().timeScale(), 0.0f) << "the scene stands still behind it";
    EXPECT_EQ(t.g().earningsOnCompleteLabel->text, "0");
    EXPECT_EQ(t.g().fuelOnOver->text, "63 L");
    EXPECT_EQ(t.g().damageOnOver->text, "70%");
    // Mission 1's reference is its countdown: 150 s minus what was left (about -0.5).
    EXPECT_EQ(t.g().TimeLeftOnFailText->text, "02 : 30");
    EXPECT_TRUE(t.OnScreenButton("RestartButton"));
    EXPECT_TRUE(t.OnScreenButton("MainMenuButton"));
}

TEST(GeneralOutcome, TheFirstOutcomeWinsAndALossWinsATie) {
    enum Raise { None, Lost, Won };
    struct Case {
        const char* name;
        // The first two are raised before the same frame runs, and the third one frame later, when
        // the outcome is already settled.
        Raise first, sameFrame, later;
        bool failScreen;
    };
    const Case cases[] = {
        {"lost", Lost, None, None, true},
        {"won", Won, None, None, false},
        {"both in one frame", Won, Lost, None, true},
        {"won, then lost", Won, None, Lost, false},
        {"lost, then won", Lost, None, Won, true},
    };
    auto raise = [](Raise r) {
        (r == Lost ? General::_gameOver : General::_gameComplete) = r != None;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionScene t;
        t.StartDriving();
        t.Frames(1);
        raise(c.first);
        // None must not reach raise: it picks _gameComplete and writes false, which would wipe out
        // the win raised just above.
        if (c.sameFrame != None) {
            raise(c.sameFrame);
        }
        t.Frames(1);
        if (c.later != None) {
            raise(c.later);
        }
        // A late flag changes nothing, but this frame must still clear it, so both flags read
        // false below in the rows with a later outcome too.
        t.Frames(1);
        EXPECT_FALSE(General::_gameOver) << "consumed";
        EXPECT_FALSE(General::_gameComplete) << "consumed";
        // One wait serves both results: it outlasts the 3 s of the complete screen and the 2 s of
        // the fail screen, with room for the fade.
        t.Seconds(kCompleteScreenSeconds + 0.5);
        EXPECT_EQ(MissionScene::Alpha(t.g().overPanel), c.failScreen ? 1.0f : 0.0f);
        EXPECT_EQ(MissionScene::Alpha(t.g().completePanel), c.failScreen ? 0.0f : 1.0f);
        EXPECT_TRUE(c.failScreen ? PlayedOnce(t.g().GameFailAudio, t.g().failSound)
                                 : PlayedOnce(t.g().GameCompleteAudio, t.g().completeSound));
        EXPECT_TRUE(c.failScreen ? t.g().GameCompleteAudio->oneShots().empty()
                                 : t.g().GameFailAudio->oneShots().empty());
    }
}

TEST(GeneralOutcome, TheTimeUpAndAReportedWinInOneFrameFailTheMission) {
    MissionScene t;
    t.StartDriving();
    // Less than one frame (about 0.033 s) is left, so the next frame sees the time run out and the
    // win flag together.
    t.g().gamePlayTimer = 0.01f;
    General::_gameComplete = true; // the last passenger stepped out as the time ran out
    t.Frames(1);
    t.Seconds(kCompleteScreenSeconds + 0.5);
    EXPECT_EQ(MissionScene::Alpha(t.g().overPanel), 1.0f);
    EXPECT_EQ(MissionScene::Alpha(t.g().completePanel), 0.0f);
    EXPECT_EQ(t.g().failReasonText->text, "Your Given Time is UP!");
    EXPECT_EQ(t.store.GetInt(test::keys::CASH), 1000) << "nothing paid";
}

TEST(GeneralOutcome, TheCompleteScreenComesUpOnGameTimeAndLetsTheSceneRun) {
    test::Setup s;
    s.level = 7; // countdown 410 s at start, reference 410 s
    MissionScene t(s);
    t.StartDriving();
    // 410 s less 75 s leaves 335 s, and the reference of 410 s less those 335 s gives the 75 s
    // shown as 01 : 15.
    t.Seconds(75);
    t.store.SetFloat(test::keys::FUEL, 0.5f);
    t.store.SetFloat(test::keys::HEALTH, 0.25f);
    General::_gameComplete = true;
    t.Frames(1);
    EXPECT_TRUE(PlayedOnce(t.g().GameCompleteAudio, t.g().completeSound));
    t.Seconds(2.5);
    EXPECT_EQ(MissionScene::Alpha(t.g().completePanel), 0.0f) << "0.5 s real and 2.5 s game";
    // About 3.5 s have now passed since the win, enough for the 3 s wait and the fade.
    t.Seconds(1);
    EXPECT_EQ(MissionScene::Alpha(t.g().completePanel), 1.0f);
    EXPECT_EQ(t.rt.clock().timeScale(), 1.0f);
    EXPECT_EQ(t.g().fuelOnComplete->text, "50 L");
    EXPECT_EQ(t.g().damageOnComplete->text, "25%");
    EXPECT_EQ(t.g().TimeLeftOnCompleteText->text, "01 : 15");
    EXPECT_TRUE(t.OnScreenButton("NextButton"));
}

TEST(GeneralOutcome, AnEndScreenPausesAudioForOneFrameWhenSoundIsOn) {
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        test::Setup s;
        s.sound = sound;
        MissionScene t(s);
        t.StartDriving();
        General::_gameOver = true;
        t.Frames(1);
        EXPECT_TRUE(engine::AudioListener::pause);
        t.Frames(1);
        // With sound off the pause stays on; with sound on the second frame lifts it.
        EXPECT_EQ(engine::AudioListener::pause, sound == 1);
    }
}

TEST(GeneralOutcome, EndScreenTimesNeverReadNegative) {
    // Mission 39 counts down from 350 s against a reference of 250 s: finished with 300 s
    // left, the reference minus the countdown is below nothing.
    test::Setup s;
    s.level = 39;
    MissionScene t(s);
    t.StartDriving();
    // The reference of 250 s less 300 s would be -50 s, which has to come out as zero both in the
    // text and in TimeLeft.
    t.g().gamePlayTimer = 300;
    General::_gameComplete = true;
    t.Frames(1);
    t.Seconds(kCompleteScreenSeconds + 0.5);
    EXPECT_EQ(t.g().TimeLeftOnCompleteText->text, "00 : 00");
    EXPECT_GE(t.g().TimeLeft, 0.0f);
}

TEST(GeneralOutcome, EndScreensShowFuelAndHealthWithinTheirScaleAndLeaveTheStoreAlone) {
    struct Case {
        float fuel, health;
        const char *fuelText, *healthText;
    };
    // Values outside 0 to 1 are cut to the ends of the scale, and the rest round to the nearest
    // whole number: 99.4 gives 99 and 0.6 gives 1.
    const Case cases[] = {
        {1.3f, -0.4f, "100 L", "0%"}, // refuelled past full, then wrecked hard
        {-0.2f, 1.5f, "0 L", "100%"},
        {0.994f, 0.006f, "99 L", "1%"},
    };
    for (bool won : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(won ? "complete " : "fail ") + c.fuelText);
            // Each case needs its own scene, since the constructor resets the class-wide outcome
            // flags and the audio pause left by the case before.
            MissionScene t;
            t.StartDriving();
            t.store.SetFloat(test::keys::FUEL, c.fuel);
            t.store.SetFloat(test::keys::HEALTH, c.health);
            (won ? General::_gameComplete : General::_gameOver) = true;
            t.Seconds(kFailScreenSeconds + 3.5);
            EXPECT_EQ((won ? t.g().fuelOnComplete : t.g().fuelOnOver)->text, c.fuelText);
            EXPECT_EQ((won ? t.g().damageOnComplete : t.g().damageOnOver)->text, c.healthText);
            // The limits apply to the shown text only, so 1.3 must still read back as 1.3.
            EXPECT_EQ(t.store.GetFloat(test::keys::FUEL), c.fuel);
            EXPECT_EQ(t.store.GetFloat(test::keys::HEALTH), c.health);
        }
    }
}
