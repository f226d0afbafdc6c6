/*
 * Drives the level selection through the shared menu fixture and checks how a highlighted mission
 * becomes the chosen one. A test opens the garage, selects the bus on show and then works on the
 * LevelsManager, calling it directly or pressing buttons by handler name. Two store keys carry the
 * flow: LEVEL holds the highlight set by the mission buttons, and Level holds the mission to play,
 * which SelectMissionButton writes unless it refuses for lack of fuel. The panel follows the store
 * when frames run, so a test that changes a key itself runs a frame before looking.
 */
#include "MenuFixture.h"
#include "platform/input/HitTest.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Typewriter.h"

#include <sstream>

namespace menus_test {
namespace {

// The bus each mission expects (-1: any bus), missions 1-50.
constexpr int kExpected[50] = {-1, 1,  1,  -1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1,
                               1,  1,  -1, 2,  2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 1,
                               2,  -1, 2,  3,  3, 3, 4, 4, 4, 5, 5, 5, 1, 1, 1, 2};

// Opens the level selection from the garage with the first bus, then highlights a mission.
struct AtLevels : MenuFixture {
    using MenuFixture::MenuFixture;
    // Has to run before a test touches the panel. SelectBusAndWait spends 32 frames on the press
    // and the wait, just over a second at 1/30 s, and 15 more on the fades.
    void Open() {
        Frames(2);
        SelectBusAndWait();
        ASSERT_TRUE(levels().isActiveAndEnabled());
    }
};

// Covers 50 missions times 8 stored buses. No frame runs inside the loops, so one opened selection
// serves all 400 combinations, and the fixture's fuel of 1 keeps the fuel rule out of the way.
TEST(LevelSelection, EveryMissionStartsAtOnceExactlyWithTheBusItExpects) {
    AtLevels f;
    f.Open();
    LevelsManager& lm = f.levels();
    auto* panel = lm.RecommendationPanel;
    for (int m = 1; m <= 50; ++m) {
        // Every garage bus, and two stored values that are no bus (read as the first).
        for (int stored : {0, 1, 2, 3, 4, 5, 7, -1}) {
            SCOPED_TRACE("mission " + std::to_string(m) + ", SELECTEDBUS " +
                         std::to_string(stored));
            // The stored 7 and -1 count as bus 0. Mission 2 expects bus 1, so with 7 stored the
            // panel opens; mission 1 takes any bus, so with 7 stored it starts.
            const int driven = stored >= 0 && stored <= 5 ? stored : 0;
            const bool atOnce = kExpected[m - 1] == -1 || kExpected[m - 1] == driven;
            f.store.SetInt(keys::SELECTEDBUS, stored);
            lm.L(m);
            // LevelToLoad and the panel keep their values from the previous combination, so they
            // are cleared before the button is tried again.
            LevelsManager::LevelToLoad = 0;
            panel->SetFactor(0);
            panel->setEnabled(false);
            lm.SelectMissionButton();
            EXPECT_EQ(f.store.GetInt(keys::Level), m);
            EXPECT_EQ(LevelsManager::LevelToLoad, atOnce ? 2 : 0);
            EXPECT_EQ(panel->isPlaying() && panel->forward(), !atOnce);
            // A start leaves the stored value as it was, even 7 or -1, while opening the panel
            // writes back the bus it was read as: 7 becomes 0.
            EXPECT_EQ(f.store.GetInt(keys::SELECTEDBUS), atOnce ? stored : driven);
        }
    }
}

TEST(LevelSelection, MissionsFromSixNeedFuelToStart) {
    struct Case {
        int mission;
        float fuel;
        bool starts;
    };
    // The limit lies between missions 5 and 6 and just above zero fuel: mission 5 starts on 0,
    // mission 6 does not, and 0.01 is enough for mission 50.
    for (Case c : {Case{5, 0.0f, true}, Case{1, -0.5f, true}, Case{6, 0.0f, false},
                   Case{50, 0.0f, false}, Case{50, -1.0f, false}, Case{50, 0.01f, true}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", fuel " + std::to_string(c.fuel));
        // The lambda runs after the fixture has stored its default fuel of 1 and before the menu
        // scene is built, so the case's fuel wins.
        AtLevels f([&](engine::ProgressStore& s) {
            s.SetFloat(keys::FUEL, c.fuel);
            // A marker: if the start is refused, Level must still read 33.
            s.SetInt(keys::Level, 33);
            // Storing the expected bus keeps the recommendation panel from stepping in, so fuel
            // alone decides. Mission 1 expects any bus (-1) and gets bus 0.
            s.SetInt(keys::SELECTEDBUS,
                     kExpected[c.mission - 1] < 0 ? 0 : kExpected[c.mission - 1]);
            for (int b = 1; b <= 5; ++b) {
                s.SetInt(keys::kBusOwnership[b], 1);
            }
        });
        f.Open();
        ASSERT_TRUE(f.Press("L" + std::to_string(c.mission)));
        ASSERT_TRUE(f.Press("SelectMissionButton"));
        if (c.starts) {
            EXPECT_EQ(f.scene(), 3);
            EXPECT_EQ(LevelsManager::LevelToLoad, 2);
            EXPECT_EQ(f.store.GetInt(keys::Level), c.mission);
            EXPECT_EQ(f.toast(), "");
        } else {
            EXPECT_EQ(f.scene(), 1);
            EXPECT_EQ(f.toast(), "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!");
            EXPECT_EQ(f.store.GetInt(keys::Level), 33);
        }
    }
}

TEST(LevelSelection, HighlightMovesTheFrameTypesTheObjectiveAndClearsTheHintOutside1_30_46) {
    AtLevels f([](engine::ProgressStore& s) { s.SetInt(keys::FIRSTIMEOBJECTIVE, 1); });
    f.Open();
    LevelsManager& lm = f.levels();
    ASSERT_TRUE(lm.LevelFirstObjective->activeSelf());
    auto offset = [&] { return lm.SelectedRect->GetComponent<engine::RectLayout>()->offset; };
    // These three come before mission 7 because the hint, once cleared, does not return.
    for (int m : {30, 46, 1}) {
        ASSERT_TRUE(f.Press("L" + std::to_string(m)));
        // Rects count from 0 and missions from 1, so mission 30 sits at index 29.
        EXPECT_EQ(offset(), lm.AllBtnRects[std::size_t(m - 1)]);
        EXPECT_EQ(f.store.GetInt(keys::FIRSTIMEOBJECTIVE), 1);
        EXPECT_TRUE(lm.LevelFirstObjective->activeSelf());
    }
    ASSERT_TRUE(f.Press("L7"));
    EXPECT_EQ(f.store.GetInt(keys::LEVEL), 7);
    EXPECT_EQ(lm.levelNumber(), 7);
    EXPECT_EQ(f.store.GetInt(keys::FIRSTIMEOBJECTIVE), 0);
    EXPECT_FALSE(lm.LevelFirstObjective->activeSelf());
    // Highlighting alone never chooses the mission to play.
    EXPECT_EQ(f.store.GetInt(keys::Level), 0);

    // The objective types out letter by letter from the start.
    const std::string whole = lm.Objectives[6];
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(lm.ObjectiveText->text, whole);
    const std::string early = lm.ObjectiveText->visibleText();
    // Press has run a single frame by now, so fewer than four letters may show, although text
    // already holds the whole objective.
    EXPECT_LT(early.size(), 4u);
    // Half a second at 1/30 s is to land in the middle of the text; the 90 frames further down add
    // three seconds to finish it.
    f.Frames(15);
    const std::string half = lm.ObjectiveText->visibleText();
    EXPECT_GT(half.size(), early.size());
    EXPECT_LT(half.size(), whole.size());
    EXPECT_EQ(whole.substr(0, half.size()), half);
    f.Frames(90);
    EXPECT_EQ(lm.ObjectiveText->visibleText(), whole);
    // Back to mission 30: the hint stays gone.
    ASSERT_TRUE(f.Press("L30"));
    EXPECT_FALSE(lm.LevelFirstObjective->activeSelf());
}

TEST(LevelSelection, AStoredHighlightOrMissionThatIsNoMissionShowsMissionOne) {
    for (int bad : {0, 51, -3, 1000}) {
        SCOPED_TRACE(bad);
        AtLevels f([&](engine::ProgressStore& s) { s.SetInt(keys::Level, bad); });
        f.Open();
        LevelsManager& lm = f.levels();
        // Something wrote a highlight that is no mission while the panel was open.
        f.store.SetInt(keys::LEVEL, bad);
        f.Frames(1);
        EXPECT_EQ(lm.SelectedRect->GetComponent<engine::RectLayout>()->offset, lm.AllBtnRects[0]);
        EXPECT_EQ(lm.ObjectiveText->text, lm.Objectives[0]);
        // The recommended-bus panel, which reads Level, keeps its first offer.
        f.offer().setEnabled(true);
        f.Frames(3);
        // The fixture set the counter to 1 before building the scene, so 1 here means that the bad
        // Level did not move it.
        EXPECT_EQ(RecommendationsScript::counter, 1);
    }
}

TEST(LevelSelection, LocksGoOnceTheMissionBeforeIsCompleteAndWonMissionsAreMarked) {
    AtLevels f([](engine::ProgressStore& s) {
        s.SetInt(keys::MissionCompleteKey(1), 1);
        s.SetInt(keys::MissionCompleteKey(49), 1);
        s.SetInt(keys::MissionWonKey(1), 1);
    });
    f.Open();
    LevelsManager& lm = f.levels();
    // Locks begin at mission 2 and done marks at mission 1: Lock[i] belongs to mission i + 2 and
    // goes when mission i + 1 is complete, so completing 49 clears Lock[48].
    EXPECT_FALSE(lm.Lock[0]->gameObject().activeSelf());  // mission 2
    EXPECT_TRUE(lm.Lock[1]->gameObject().activeSelf());   // mission 3
    EXPECT_FALSE(lm.Lock[48]->gameObject().activeSelf()); // mission 50
    EXPECT_TRUE(lm.DoneMark[0]->activeSelf());
    EXPECT_FALSE(lm.DoneMark[1]->activeSelf());
    // A lock is never put back by the panel.
    f.store.SetInt(keys::MissionCompleteKey(1), 0);
    f.Frames(1);
    EXPECT_FALSE(lm.Lock[0]->gameObject().activeSelf());
    // A locked mission's button cannot be pressed through its overlay, only by name.
    EXPECT_TRUE(lm.Lock[1]->gameObject().GetComponent<engine::PointerBlocker>());
}

TEST(LevelSelection, BackReturnsToTheGarageAndKeepsTheHighlight) {
    AtLevels f;
    f.Open();
    ASSERT_TRUE(f.Press("L12"));
    ASSERT_TRUE(f.Press("BackToMainMenuButton"));
    f.Settle();
    EXPECT_FALSE(f.levels().enabled());
    EXPECT_TRUE(f.garage().enabled());
    EXPECT_EQ(MenuFixture::Alpha(f.menu.garage.busGaragePanel), 1.0f);
    EXPECT_EQ(MenuFixture::Alpha(f.menu.levels.levelsPanel), 0.0f);
    EXPECT_TRUE(f.menu.garage.set.set->activeSelf());
    // Going in a second time shows that the highlight of 12 survives the panel being closed and
    // reopened.
    f.SelectBusAndWait();
    EXPECT_EQ(f.levels().levelNumber(), 12);
    EXPECT_EQ(f.store.GetInt(keys::LEVEL), 12);
}

} // namespace
} // namespace menus_test
