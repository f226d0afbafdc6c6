// Leaving a mission: the reward and the unlock, the doubled reward, and the next, restart and
// main-menu buttons with their fuel rules, scene hand-over and advert calls.
#include "MissionScene.h"
#include "content/GameData.h"

#include <gtest/gtest.h>

using brindor::BusScript;
using brindor::General;
using brindor::LevelsManager;
using test::MissionScene;

namespace {

// The complete screen needs 0.5 s of real time and 2.5 s of game time, 3.0 s together; the extra
// 0.3 s leaves room for it to finish appearing before a test looks at it.
constexpr double kCompleteScreen = 3.3;

// Wins the mission and waits for the complete screen.
void Win(MissionScene& t) {
    // The flag goes up between two frames: the first runs the mission as an ordinary drive, the
    // second picks the win up, and the wait is counted from there.
    t.StartDriving();
    t.Frames(1);
    General::_gameComplete = true;
    t.Frames(1);
    t.Seconds(kCompleteScreen);
}

// Missions count from 1 and the table from 0, so mission 7 reads score[6]. at() throws for a
// number outside the table, so callers must pass a real mission. The table is read afresh on each
// call and so follows whatever data is installed at that moment.
int Reward(int mission) {
    return brindor::content::Data().score.at(std::size_t(mission - 1));
}

} // namespace

TEST(GeneralEndFlow, TheCompleteScreenPaysTheRewardOnceAndUnlocksTheMission) {
    // The first and the last mission are here for the edges of the table, with one from the
    // middle.
    for (int mission : {1, 7, 50}) {
        SCOPED_TRACE(mission);
        test::Setup s;
        s.level = mission;
        s.cash = 300;
        MissionScene t(s);
        // The sums below are computed from the data's table, so they only mean something if the
        // scene holds the same one; a mismatch ends the test here.
        ASSERT_EQ(t.g().Score, brindor::content::Data().score) << "the reward table of the data";
        Win(t);
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 300 + Reward(mission));
        EXPECT_EQ(t.g().earningsOnCompleteLabel->text, std::to_string(Reward(mission)));
        EXPECT_EQ(t.store.GetInt(test::keys::MissionCompleteKey(mission)), 1);
        EXPECT_TRUE(t.g().rewardGiven);
        // A second report, or the screen's own flag, pays nothing more.
        General::_gameComplete = true;
        // A full complete-screen wait runs again, so a second payment would have had time to show
        // up in the cash. The key of the following mission must still read 0 too; for mission 50
        // that is key 51, past the last mission.
        t.Seconds(kCompleteScreen);
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 300 + Reward(mission));
        EXPECT_EQ(t.store.GetInt(test::keys::MissionCompleteKey(mission + 1)), 0);
    }
}

TEST(GeneralEndFlow, TheRewardTableIsTheOneTheGameLoaded) {
    // This is a copy by value, so the original table survives the install below and can be put
    // back at the end.
    const brindor::content::GameData shipped = brindor::content::Data();
    brindor::content::GameData data = shipped;
    // Index 11 is mission 12, the level chosen below; 4321 from a cash of 0 shows that the payment
    // came from the installed table.
    data.score[11] = 4321;
    brindor::content::InstallGameData(data);
    {
        test::Setup s;
        s.level = 12;
        s.cash = 0;
        MissionScene t(s);
        Win(t);
        // An EXPECT lets the test run on after a failure. An ASSERT here would return at once and
        // leave the altered table installed for the tests that follow.
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 4321);
    }
    // The inner block has already destroyed the scene, so the table is swapped back with no
    // mission using it.
    brindor::content::InstallGameData(shipped);
}

// The cash of the first visit is the starting cash of the second, so the total grows from one
// reward to two.
TEST(GeneralEndFlow, ReplayingACompletedMissionPaysAgain) {
    int cash = 0;
    for (int visit = 1; visit <= 2; ++visit) {
        test::Setup s;
        s.level = 7;
        s.cash = cash;
        MissionScene t(s);
        Win(t);
        cash = t.store.GetInt(test::keys::CASH);
        EXPECT_EQ(cash, visit * Reward(7));
    }
}

TEST(GeneralEndFlow, AMissionNumberOutsideTheTablePaysAndUnlocksNothing) {
    // These are the numbers just below and just above the valid range of 1 to 50.
    for (int level : {0, 51}) {
        test::Setup s;
        s.level = level;
        MissionScene t(s);
        t.g().gamePlayTimer = 100; // no set-up row gives it one
        Win(t);
        // The cash is still the 1000 the mission started with. The complete screen came up as
        // usual, but with no table entry the reward is not marked as given.
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 1000);
        EXPECT_FALSE(t.g().rewardGiven);
        // Doubling has no base to add here either: cash stays put and the label reads 0, yet the
        // text that replaces the video button is still switched on.
        t.g().ScoreMultiplier();
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 1000);
        EXPECT_EQ(t.g().earningsOnCompleteLabel->text, "0");
        EXPECT_TRUE(t.g().TextAfterVideo->activeSelf());
    }
}

TEST(GeneralEndFlow, TheDoubledRewardAddsTheBaseOnceMoreForEveryMission) {
    test::Setup s;
    s.cash = 0;
    MissionScene t(s);
    t.Frames(1);
    // One scene serves all missions without a win: ScoreMultiplier is called directly and has to
    // look its reward up from the stored Level each time.
    for (int mission = 1; mission <= brindor::kMissionCount; ++mission) {
        SCOPED_TRACE(mission);
        t.store.SetInt(test::keys::Level, mission);
        t.store.SetInt(test::keys::CASH, 100);
        // Both objects are put back to the state before the video, otherwise the checks from the
        // second pass on would hold without the call doing anything.
        t.g().videoButtonOnComplete->SetActive(true);
        t.g().TextAfterVideo->SetActive(false);
        t.g().ScoreMultiplier();
        // Only the base is added, because the complete screen has normally paid it once already. A
        // reward of 500 would take the cash from 100 to 600 while the label shows the doubled
        // 1000.
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 100 + Reward(mission));
        EXPECT_EQ(t.g().earningsOnCompleteLabel->text, std::to_string(2 * Reward(mission)));
        EXPECT_FALSE(t.g().videoButtonOnComplete->activeSelf());
        EXPECT_TRUE(t.g().TextAfterVideo->activeSelf());
    }
}

TEST(GeneralEndFlow, NextAndRestartFollowTheFuelRules) {
    enum Leave { Next, Restart };
    struct Case {
        Leave button;
        int mission;
        float fuel;
        int level;     // Level afterwards
        int scene;     // the scene opened, or -1 to stay
        bool fullTank; // the in-level fuel was filled
    };
    // Missions 5 and 6 mark the edge of the rule: with an empty tank 5 still moves on and gets it
    // filled, while 6 stays where it is. From 6 on, any fuel above zero is enough, even 0.01. Next
    // on mission 50 has no mission to go to, so Level stays 50 and the way out is level selection.
    const Case cases[] = {
        {Next, 1, 0.0f, 2, 3, true},     {Next, 5, -0.1f, 6, 3, true},
        {Next, 6, 0.5f, 7, 3, false},    {Next, 6, 0.0f, 6, -1, false},
        {Next, 30, 0.01f, 31, 3, false}, {Next, 50, 0.3f, 50, 4, false},
        {Next, 50, 0.0f, 50, -1, false}, {Restart, 3, 0.0f, 3, 3, true},
        {Restart, 6, 0.2f, 6, 3, false}, {Restart, 44, 0.0f, 44, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.button == Next ? "next from " : "restart ") + std::to_string(c.mission) +
                     " with " + std::to_string(c.fuel));
        test::Setup s;
        s.level = c.mission;
        MissionScene t(s);
        Win(t);
        // Fuel lives both in the store and in the static in-level value. Both are set after the
        // win, so the button meets the same amount in either place and driving has not used any of
        // it.
        t.store.SetFloat(test::keys::FUEL, c.fuel);
        BusScript::fuel = c.fuel;
        ASSERT_TRUE(t.Press(c.button == Next ? "NextButton" : "RestartButton"));
        // gamePlay is set even when the button refuses for lack of fuel.
        EXPECT_TRUE(t.g().gamePlay);
        EXPECT_EQ(BusScript::fuel, c.fullTank ? 1.0f : c.fuel);
        // The tank is checked straight after the press, but the scene change only after a frame
        // has run.
        t.Frames(1);
        EXPECT_EQ(t.store.GetInt(test::keys::Level), c.level);
        // Build index 2 is the mission scene itself, so a refused press must leave it active.
        EXPECT_EQ(t.rt.scenes().activeBuildIndex(), c.scene < 0 ? 2 : c.scene);
        if (c.scene == 3) {
            EXPECT_EQ(LevelsManager::LevelToLoad, 2);
        } else if (c.scene == 4) {
            EXPECT_EQ(LevelsManager::LevelToLoad, 1);
            EXPECT_TRUE(General::_levelSelection);
        } else {
            EXPECT_EQ(t.toasts(), std::vector<std::string>{
                                      "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!"});
        }
    }
}

TEST(GeneralEndFlow, RestartStartsTheCheckpointCountAgainOnTheCheckpointMissions) {
    struct Case {
        int mission;
        bool zeroed;
    };
    // Restart puts the count back to 0 for 5, 15, 21 and 31. Missions 37 and 8 keep the 4, since
    // the counter is static and nothing else resets it here.
    for (const Case c : {Case{5, true}, Case{15, true}, Case{21, true}, Case{31, true},
                         Case{37, false}, Case{8, false}}) {
        SCOPED_TRACE(c.mission);
        test::Setup s;
        s.level = c.mission;
        MissionScene t(s);
        t.StartDriving();
        // Any value but 0 would do; it has to differ from the reset value to show whether the
        // reset happened.
        brindor::CheckPointScript::checkPointCounter = 4;
        General::once2 = true;
        // The method is called directly, in the middle of driving, so no end screen has to come up
        // first. once2 is cleared whatever the mission.
        t.g().RestartButton();
        EXPECT_EQ(brindor::CheckPointScript::checkPointCounter, c.zeroed ? 0 : 4);
        EXPECT_FALSE(General::once2);
    }
}

TEST(GeneralEndFlow, TheMainMenuButtonLeavesForLevelSelectionWithAudioBack) {
    test::Setup s;
    s.level = 12;
    // With this setting the pause outlasts the single frame an end screen normally holds it, so
    // audio is still paused when the button is pressed and only the button can have brought it
    // back.
    s.sound = 1; // all audio paused
    MissionScene t(s);
    t.StartDriving();
    General::_gameOver = true;
    t.Frames(1);
    // The fail screen needs 2.0 s plus its fade, so at 2.5 s its buttons can be pressed.
    t.Seconds(2.5);
    ASSERT_TRUE(engine::AudioListener::pause);
    ASSERT_TRUE(t.Press("MainMenuButton"));
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_TRUE(General::_levelSelection);
    EXPECT_EQ(LevelsManager::LevelToLoad, 1);
    t.Frames(1);
    EXPECT_EQ(t.rt.scenes().activeBuildIndex(), 4);
    EXPECT_EQ(t.store.GetInt(test::keys::Level), 12);
}

TEST(GeneralEndFlow, EndScreensAndPauseAskForTheirAdvertsUnlessAdsAreRemoved) {
    enum Moment { FailScreen, CompleteScreen, Pause };
    for (const bool removed : {false, true}) {
        for (const Moment m : {FailScreen, CompleteScreen, Pause}) {
            SCOPED_TRACE(std::to_string(m) + (removed ? " ads removed" : ""));
            test::Setup s;
            s.withAdsManager = true;
            s.adsRemoved = removed;
            MissionScene t(s);
            t.StartDriving();
            t.Frames(1);
            brindor::AdsManager* ads = brindor::AdsManager::Instance();
            // The pointer is used without a check from here on, so a null one must end the test.
            ASSERT_TRUE(ads);
            if (m == Pause) {
                ASSERT_TRUE(t.Press("PauseButton"));
            } else {
                (m == FailScreen ? General::_gameOver : General::_gameComplete) = true;
                t.Frames(1);
                // The wait is split into 1.0 s and 2.3 s. At 1.0 s neither end screen is up yet,
                // so a banner at that point would have been requested by the outcome and not by
                // the screen.
                t.Seconds(1.0);
                EXPECT_FALSE(ads->bannerViewAdaptive) << "not before the screen is up";
                t.Seconds(kCompleteScreen - 1.0);
            }
            const bool asked = !removed;
            // With adverts removed the banners are never created, so both handles stay empty and
            // the position and visibility checks are skipped.
            EXPECT_EQ(bool(ads->bannerViewAdaptive), asked);
            EXPECT_EQ(bool(ads->bannerViewRectangle), asked);
            if (asked) {
                EXPECT_EQ(ads->bannerViewAdaptive->position(), engine::ads::AdPosition::Top);
                EXPECT_EQ(ads->bannerViewRectangle->position(),
                          engine::ads::AdPosition::BottomLeft);
                // Leaving hides both, whatever the flag.
                t.net.WaitIdle();
                // A banner that was asked for is not yet one that is shown: the request has to
                // finish and its result be taken up in a frame. Without this wait the visible()
                // check could come too early.
                t.Frames(2);
                EXPECT_TRUE(ads->bannerViewAdaptive->visible());
                ASSERT_TRUE(t.Press(m == Pause ? "ResumeButton" : "RestartButton"));
                EXPECT_FALSE(ads->bannerViewAdaptive->visible());
                EXPECT_FALSE(ads->bannerViewRectangle->visible());
            }
        }
    }
}
