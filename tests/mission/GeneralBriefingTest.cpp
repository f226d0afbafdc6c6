// The start of a mission: the briefing holds the countdown until the objective is read and
// the engine started; what the start sequence switches off, resets and looks up.
#include "MissionScene.h"

#include <gtest/gtest.h>
#include <vector>

using brindor::General;
using test::MissionScene;

TEST(GeneralBriefing, TheCountdownWaitsForTheBriefingAndTheEngine) {
    MissionScene t; // mission 1: 150 s
    // Thirty frames are one second at 1/30 s each, enough for a running countdown to show a clear
    // loss.
    t.Frames(30);
    EXPECT_FLOAT_EQ(t.g().gamePlayTimer, 150) << "frozen during the briefing";
    EXPECT_EQ(MissionScene::Alpha(t.g().ObjectiveContainer), 1.0f);
    EXPECT_EQ(MissionScene::Alpha(t.g().mainContainer), 0.0f);
    // Being present in the scene is not enough for a button to be offered; the main container is
    // still at zero alpha.
    EXPECT_FALSE(t.OnScreenButton("IgnitionOnButton")) << "the HUD waits behind the briefing";

    ASSERT_TRUE(t.Press("ContinueButton"));
    t.Frames(30);
    EXPECT_FLOAT_EQ(t.g().gamePlayTimer, 150) << "reading the objective is not starting";
    EXPECT_EQ(MissionScene::Alpha(t.g().ObjectiveContainer), 0.0f);
    EXPECT_EQ(MissionScene::Alpha(t.g().mainContainer), 1.0f);
    EXPECT_TRUE(t.g().miniMapCanvas->enabled());
    EXPECT_FALSE(t.g().cfCanvas->activeSelf()) << "no driving controls before the engine";

    ASSERT_TRUE(t.Press("IgnitionOnButton"));
    // Exactly one frame, which takes the timer to about 149.97; the label rounds that back up to
    // 02 : 30.
    t.Frames(1);
    EXPECT_EQ(t.g().gamePlayTimerText->text, "02 : 30");
    EXPECT_TRUE(t.g().cfCanvas->activeSelf());
    EXPECT_FALSE(t.g().ignitionOn->activeSelf());
    EXPECT_TRUE(t.g().ignitionOf->activeSelf());
    EXPECT_FALSE(t.g().EngineStart->activeSelf());
    EXPECT_TRUE(t.g().Smoke->activeSelf());
    t.Seconds(1);
    // 31 frames have run since the ignition, the one above and the 30 of this second, so the timer
    // stands near 148.97.
    EXPECT_NEAR(t.g().gamePlayTimer, 150 - 31.0f / 30, 1e-3);
}

TEST(GeneralBriefing, AFullyShownObjectiveHoldsTheCountdownWhateverElseClearsTheHold) {
    MissionScene t;
    t.Frames(10); // the briefing has faded in
    ASSERT_EQ(MissionScene::Alpha(t.g().ObjectiveContainer), 1.0f);
    // The flag is the hold itself. With the objective at full alpha the next frame must raise it
    // again before any time is taken off, so both the timer and the flag are checked.
    t.g().gamePlay = false; // a stop releasing the bus, say
    t.Frames(10);
    EXPECT_FLOAT_EQ(t.g().gamePlayTimer, 150);
    EXPECT_TRUE(t.g().gamePlay);
}

TEST(GeneralBriefing, TheCountdownLabelRoundsAndCapsItsSeconds) {
    struct Case {
        float left; // seconds before the frame
        const char* reads;
    };
    // One frame (1/30 s) runs off before the label is written.
    const Case cases[] = {
        {150.0f + 1.0f / 30, "02 : 30"},
        {59.7f + 1.0f / 30, "00 : 59"}, // capped at 59 before rounding
        {61.4f + 1.0f / 30, "01 : 01"},
        {0.02f, "00 : 00"}, // expired
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reads);
        MissionScene t;
        t.StartDriving();
        t.g().gamePlayTimer = c.left;
        // One frame only, to cancel the 1/30 s added in the table: 61.4 plus a frame goes in and
        // 61.4 is what the label is made from.
        t.Frames(1);
        EXPECT_EQ(t.g().gamePlayTimerText->text, c.reads);
    }
}

TEST(GeneralBriefing, TheStartSequenceResetsTheMissionAndSwitchesTheBusPartsOff) {
    MissionScene t;
    // These flags are static and outlive a scene. They are dirtied after the scene is built and
    // before its first frame, because that frame is the one that has to clear them.
    General::_gameOver = true; // left over from the last scene
    General::_levelSelection = true;
    General::once2 = true;
    std::vector<bool> screenKept;
    // Replaced before the first frame so that the request is recorded. The comparison below also
    // fails if it is made twice.
    t.device.screenKeeper = [&screenKept](bool on) { screenKept.push_back(on); };
    t.Frames(1);
    EXPECT_EQ(screenKept, std::vector<bool>{true}) << "the screen is kept awake";
    EXPECT_FALSE(General::_gameOver);
    EXPECT_FALSE(General::once2);
    EXPECT_FALSE(General::_levelSelection);
    EXPECT_EQ(t.g().activePlayerBus, t.bus);
    EXPECT_EQ(t.g().activePlayerCamera, t.cameras[0]);
    EXPECT_EQ(t.g().ReverseCamera, t.cameras[3]);
    EXPECT_EQ(t.g().SenaryCamera, t.cameras[6]);
    EXPECT_FALSE(t.g().Headlights->activeSelf()) << "headlights off at once";
    EXPECT_TRUE(t.g().HeadlightOf->activeSelf());
    EXPECT_TRUE(t.cameras[1]->activeSelf()) << "the extra views go 0.1 s in";
    EXPECT_TRUE(t.g().Smoke->activeSelf());
    // Moves past the 0.1 s mark at which the extra views, the smoke and the indicator lamps go
    // off. The checks above ran after a single frame, so the two stages are told apart.
    t.Seconds(0.2);
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(t.cameras[i]->activeSelf()) << "camera " << i;
    }
    EXPECT_TRUE(t.cameras[0]->activeSelf());
    EXPECT_FALSE(t.g().Smoke->activeSelf());
    EXPECT_FALSE(t.g().LeftIndicator->activeSelf());
    EXPECT_FALSE(t.g().RightIndicator->activeSelf());
    EXPECT_FLOAT_EQ(t.g().TotalGameplayTime, 150);
}

TEST(GeneralBriefing, ASceneWithoutABusShowsNoBriefing) {
    test::Setup s;
    s.withBus = false;
    MissionScene t(s);
    // Clears the hold by hand. With a bus, the shown briefing would raise it again; here nothing
    // does, so ten frames take about a third of a second off the countdown.
    t.g().gamePlay = false; // whatever the set-up left
    t.Frames(10);
    EXPECT_EQ(MissionScene::Alpha(t.g().ObjectiveContainer), 0.0f);
    EXPECT_EQ(t.g().activePlayerBus, nullptr);
    EXPECT_LT(t.g().gamePlayTimer, 150) << "the countdown runs as the set-up left it";
}

TEST(GeneralBriefing, MissionStartsSetTheirOwnCountdownAndCheckpointCount) {
    struct Case {
        int mission;
        float countdown;
        bool checkpoints; // the ring counter starts again
    };
    const Case cases[] = {
        {1, 150, false}, {5, 300, true},   {7, 410, false},  {13, 120, false}, {14, 500, false},
        {15, 360, true}, {16, 500, false}, {21, 200, true},  {31, 400, true},  {37, 360, true},
        {47, 400, true}, {49, 300, true},  {50, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        test::Setup s;
        s.level = c.mission;
        MissionScene t(s);
        t.Frames(1);
        // The briefing holds the timer, so after one frame it still reads the full starting value.
        EXPECT_FLOAT_EQ(t.g().gamePlayTimer, c.countdown);
        // A mission that does not restart the ring counter leaves it at -1, so 0 can only come
        // from the mission's own start.
        EXPECT_EQ(brindor::CheckPointScript::checkPointCounter, c.checkpoints ? 0 : -1);
    }
}

TEST(GeneralBriefing, ControlModeDefaultsToButtonsAndTheMusicFollowsItsSetting) {
    {
        test::Setup s;
        s.control = 0; // never chosen
        MissionScene t(s);
        // Read without running a frame: the default is already stored once the scene has been
        // built.
        EXPECT_EQ(t.store.GetInt(test::keys::Control), 1);
    }
    {
        // The control mode is kept when it is there; the music key sets the level music.
        struct Case {
            float music;
            float volume;
        };
        // The key works in reverse, 0 giving full volume and 1 silence. Any value between, like
        // 0.5, leaves the volume alone.
        for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{0.5f, 0.3f}}) {
            test::Setup s;
            s.control = 3;
            MissionScene t(s);
            t.store.SetFloat(test::keys::MUSIC, c.music);
            // A volume that neither setting would produce, so that an untouched source can be told
            // from one that was set.
            t.g().Music->setVolume(0.3f);
            t.Frames(1);
            EXPECT_EQ(t.store.GetInt(test::keys::Control), 3);
            EXPECT_FLOAT_EQ(t.g().Music->volume(), c.volume) << c.music;
        }
    }
}
