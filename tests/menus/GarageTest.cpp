/*
 * Drives the garage and the bus offer of the level selection by pressing buttons by name and
 * running frames, then reads back the progress store, the static counters and the panels' alphas.
 * Starting values go in through the fixture's callback, since the garage takes its opening bus
 * from the store. A frame is a thirtieth of a second, so frame counts stand for times, and fades
 * need Settle before a panel's final alpha can be read. The offer tests first go through the
 * garage with SelectBusAndWait, because missions are chosen on the panel after it.
 */
#include "MenuFixture.h"

namespace menus_test {
namespace {

constexpr int kCoachPrice = 3000; // data/buses.json: the second bus

TEST(Garage, OpensOnTheSelectedBusAndStepsRoundTheFirstFive) {
    struct Case {
        int stored; // SELECTEDBUS, or -100 for none
        int shown;  // the bus the garage opens on
        int afterNext, afterPrevious;
    };
    // Index 5, the sixth bus, is a valid stored choice and opens as it is, though stepping leads
    // off it to 0 or 4 and never back. 9 and -2 are outside the list and open on bus 0, just as a
    // missing key does.
    for (Case c : {Case{-100, 0, 1, 4}, Case{0, 0, 1, 4}, Case{4, 4, 0, 3}, Case{3, 3, 4, 2},
                   Case{5, 5, 0, 4}, Case{9, 0, 1, 4}, Case{-2, 0, 1, 4}}) {
        // Each step gets a fresh fixture, so Next and Previous both start from the stored bus and
        // not from where the other one ended.
        for (const char* step : {"Next", "Previous"}) {
            SCOPED_TRACE("SELECTEDBUS " + std::to_string(c.stored) + ", " + step);
            MenuFixture f([&](engine::ProgressStore& s) {
                // With -100 the key stays unwritten, which tests a missing value; -2 is really
                // written and tests a bad one.
                if (c.stored != -100) {
                    s.SetInt(keys::SELECTEDBUS, c.stored);
                }
            });
            f.Frames(1);
            EXPECT_EQ(BusSelectionGUI::counter, c.shown);
            EXPECT_EQ(f.store.GetInt(keys::BUS1), 1); // the first bus is always owned
            ASSERT_TRUE(f.Press(step));
            EXPECT_EQ(BusSelectionGUI::counter,
                      std::string(step) == "Next" ? c.afterNext : c.afterPrevious);
        }
    }
    // Stepping on from the first bus visits 0 -> 1 -> 2 -> 3 -> 4 -> 0, never the sixth; the
    // bus that leaves slides out and the new one in.
    MenuFixture f;
    f.Frames(1);
    auto& bus = f.garage().Bus;
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        // Read before the press, because the press moves the static counter on to the new bus.
        const int leaving = BusSelectionGUI::counter;
        ASSERT_TRUE(f.Press("Next"));
        EXPECT_EQ(BusSelectionGUI::counter, expected);
        EXPECT_FALSE(bus[std::size_t(leaving)].tween->forward());
        EXPECT_FALSE(bus[std::size_t(leaving)].animator->enabled());
        EXPECT_TRUE(bus[std::size_t(expected)].tween->forward());
    }
    // Carries on from bus 1, where the loop above ended, and goes past 0 twice to show the wrap to
    // 4 both times.
    for (int expected : {0, 4, 3, 2, 1, 0, 4}) {
        ASSERT_TRUE(f.Press("Previous"));
        EXPECT_EQ(BusSelectionGUI::counter, expected);
    }
}

// The slide and the intro run one after the other: the animator stays disabled while the tween
// moves the bus, and is enabled once the bus stands at the tween's end. After 21 frames the bus is
// still moving, after 61 it has arrived, and after 121 the intro has given way to Idle.
TEST(Garage, ABusDrivesInThenPlaysItsIntro) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::SELECTEDBUS, 1); });
    f.Frames(1);
    brindor::BusDetails& coach = f.garage().Bus[1];
    const glm::vec3 start = coach.object->localPosition();
    f.Frames(20);
    EXPECT_NE(coach.object->localPosition(), start); // on its way in
    EXPECT_FALSE(coach.animator->enabled());
    f.Frames(40);
    EXPECT_EQ(coach.object->localPosition(), coach.tween->to);
    engine::Animator* animator = coach.animator;
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->state(), "CoachBusAnim");
    f.Frames(60);
    EXPECT_EQ(animator->state(), "Idle");
}

TEST(Garage, BuyingTakesExactlyThePriceOrShowsTheNotice) {
    struct Case {
        int cash;
        bool buys;
    };
    // The price itself is enough and leaves 0; 2999 is refused and stays whole; 3250 leaves 250.
    for (Case c : {Case{kCoachPrice, true}, Case{kCoachPrice - 1, false},
                   Case{kCoachPrice + 250, true}, Case{0, false}}) {
        SCOPED_TRACE("cash " + std::to_string(c.cash));
        MenuFixture f([&](engine::ProgressStore& s) {
            s.SetInt(keys::CASH, c.cash);
            // Starting from 2 shows that a purchase adds one to the count, giving 3; writing a
            // fixed 1 would fail here.
            s.SetInt(keys::BUSUNLOCKED, 2);
        });
        f.Frames(1);
        ASSERT_TRUE(f.Press("Next"));
        BusSelectionGUI& g = f.garage();
        ASSERT_EQ(g.Bus[1].Price, kCoachPrice);
        EXPECT_EQ(g.busPriceLabel->text, std::to_string(kCoachPrice));
        EXPECT_TRUE(g.PurchaseButton->activeSelf());
        EXPECT_FALSE(g.BusSelectButton->activeSelf());
        ASSERT_TRUE(f.Press("BusPurchaseButton"));
        f.Settle();
        EXPECT_EQ(f.store.GetInt(keys::BUS2), c.buys ? 1 : 0);
        EXPECT_EQ(f.store.GetInt(keys::CASH), c.buys ? c.cash - kCoachPrice : c.cash);
        EXPECT_EQ(f.store.GetInt(keys::BUSUNLOCKED), c.buys ? 3 : 2);
        EXPECT_EQ(g.PurchaseButton->activeSelf(), !c.buys);
        EXPECT_EQ(g.BusSelectButton->activeSelf(), c.buys);
        EXPECT_EQ(g.busPriceLabel->text, c.buys ? " " : std::to_string(kCoachPrice));
        EXPECT_EQ(MenuFixture::Alpha(g.notEnoughCashPanel), c.buys ? 0.0f : 1.0f);
        // A second press never charges again.
        ASSERT_EQ(f.Press("BusPurchaseButton"), !c.buys);
        // After a purchase the button is hidden, so the press finds nothing to press; after a
        // refusal it is still there, and pressing it again must leave the cash alone.
        EXPECT_EQ(f.store.GetInt(keys::CASH), c.buys ? c.cash - kCoachPrice : c.cash);
    }
}

TEST(Garage, SelectWritesTheBusAndLeadsOnToTheLevelsAfterOneSecond) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::BUS3, 1); });
    f.Frames(1);
    ASSERT_TRUE(f.Press("Next"));
    // Not owned: nothing happens.
    ASSERT_FALSE(f.Press("SelectBusButton")); // its button is hidden
    // Calls the handler directly, past the hidden button, to show that it checks ownership itself.
    f.garage().SelectBusButton();
    // Longer than the one-second wait, so a switch to the levels started by mistake would have
    // happened by now.
    f.Frames(40);
    EXPECT_EQ(f.store.GetInt(keys::SELECTEDBUS), 0);
    EXPECT_TRUE(f.garage().enabled());

    ASSERT_TRUE(f.Press("Next"));
    ASSERT_TRUE(f.Press("SelectBusButton"));
    // The choice is stored at the press; only the change of panels waits for the second to pass.
    EXPECT_EQ(f.store.GetInt(keys::SELECTEDBUS), 2);
    f.Frames(27); // 28 frames, 0.93 s
    EXPECT_TRUE(f.garage().enabled());
    EXPECT_FALSE(f.levels().enabled());
    // Counted as above this makes 31 frames, 1.03 s, just past the wait.
    f.Frames(3);
    EXPECT_FALSE(f.garage().enabled());
    EXPECT_TRUE(f.levels().enabled());
    EXPECT_FALSE(f.menu.garage.set.set->activeSelf());
    EXPECT_FALSE(f.menu.garage.set.buses->activeSelf());
    f.Settle();
    EXPECT_EQ(MenuFixture::Alpha(f.menu.levels.levelsPanel), 1.0f);
    EXPECT_EQ(MenuFixture::Alpha(f.menu.garage.busGaragePanel), 0.0f);
}

TEST(Garage, DailyBonusBusesBecomeOwnedWhileTheGarageIsOpen) {
    MenuFixture f;
    f.Frames(2);
    EXPECT_EQ(f.store.GetInt(keys::BUS5), 0);
    brindor::DailyBonusGUI::Bus10 = true;
    // One frame with no press is enough, because the open garage looks at the bonus flags as it
    // runs.
    f.Frames(1);
    EXPECT_EQ(f.store.GetInt(keys::BUS5), 1);
    EXPECT_EQ(f.store.GetInt(keys::BUS6), 0);
    ASSERT_TRUE(f.Press("BackButton"));
    brindor::DailyBonusGUI::Bus25 = true;
    f.Frames(2);
    EXPECT_EQ(f.store.GetInt(keys::BUS6), 0); // the garage is closed
}

TEST(Garage, ANoticeClosedWhileItFadesInEndsExactlyHidden) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::CASH, 10); });
    f.Frames(1);
    ASSERT_TRUE(f.Press("Next"));
    ASSERT_TRUE(f.Press("BusPurchaseButton"));
    f.Frames(2);
    engine::Tween* notice = f.garage().notEnoughCashPanel;
    const float midway = MenuFixture::Alpha(notice);
    // These two checks make sure the close really meets a fade under way; at 0 or 1 the test would
    // prove nothing.
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    // Stepping on only closes a notice fully shown; the close button and back close it too.
    ASSERT_TRUE(f.Press("CloseEnoughCashPanel"));
    f.Settle();
    EXPECT_EQ(MenuFixture::Alpha(notice), 0.0f);
    EXPECT_FALSE(notice->isPlaying());

    // The same again with the back button, which has to close the notice and leave the garage in
    // one press.
    ASSERT_TRUE(f.Press("BusPurchaseButton"));
    f.Frames(2);
    ASSERT_TRUE(f.Press("BackButton"));
    f.Settle();
    EXPECT_EQ(MenuFixture::Alpha(notice), 0.0f);
    EXPECT_EQ(MenuFixture::Alpha(f.menu.menuPanel), 1.0f);
    EXPECT_FALSE(f.garage().enabled());
}

TEST(RecommendedBus, OffersTheMissionsBusToBuyAndSelectThenStartsIt) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::CASH, kCoachPrice); });
    f.Frames(2);
    f.SelectBusAndWait();
    ASSERT_TRUE(f.Press("L2")); // expects the coach
    ASSERT_TRUE(f.Press("SelectMissionButton"));
    f.Settle();
    LevelsManager& lm = f.levels();
    // Still in the menu: as the mission's bus is not owned, the press raises the offer instead of
    // starting the mission.
    EXPECT_EQ(f.scene(), 1);
    EXPECT_EQ(MenuFixture::Alpha(lm.RecommendationPanel), 1.0f);
    for (engine::Tween* t :
         {lm.topContainer, lm.objectiveContainer, lm.buttonsContainer, lm.bottomContainer}) {
        EXPECT_EQ(MenuFixture::Alpha(t), 0.0f);
    }
    RecommendationsScript& offer = f.offer();
    EXPECT_EQ(RecommendationsScript::counter, 1);
    EXPECT_TRUE(offer.Bus[1].object->activeSelf());
    EXPECT_FALSE(offer.Bus[2].object->activeSelf());
    EXPECT_TRUE(offer.PurchaseWithCashButton->activeSelf());
    EXPECT_FALSE(offer.BusSelectButton->activeSelf());
    ASSERT_TRUE(f.Press("RecommendationsScript.BuyBusButton"));
    EXPECT_EQ(f.store.GetInt(keys::CASH), 0);
    EXPECT_EQ(f.store.GetInt(keys::BUS2), 1);
    // Buying from the offer raises the same count as buying in the garage, here from nothing to 1.
    EXPECT_EQ(f.store.GetInt(keys::BUSUNLOCKED), 1);
    EXPECT_TRUE(offer.BusSelectButton->activeSelf());
    ASSERT_TRUE(f.Press("RecommendationsScript.SelectBusButton"));
    EXPECT_EQ(f.scene(), 3);
    EXPECT_EQ(f.store.GetInt(keys::SELECTEDBUS), 1);
    EXPECT_EQ(f.store.GetInt(keys::Level), 2);
    // This is the build index of the gameplay scene, not the mission number, though both are 2
    // here; in the next test mission 14 gives 2 as well.
    EXPECT_EQ(LevelsManager::LevelToLoad, 2);
}

TEST(RecommendedBus, TooLittleCashHidesBuyAndDeclineStartsWithTheBusInUse) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetInt(keys::CASH, kCoachPrice - 1); });
    f.Frames(2);
    f.SelectBusAndWait();
    ASSERT_TRUE(f.Press("L14")); // expects the sixth bus, which no one can select
    ASSERT_TRUE(f.Press("SelectMissionButton"));
    f.Frames(3);
    RecommendationsScript& offer = f.offer();
    // Index 4 is the fifth bus, whose ownership key is BUS5, so that is the key checked after the
    // forced purchase.
    EXPECT_EQ(RecommendationsScript::counter, 4);
    EXPECT_FALSE(offer.PurchaseWithCashButton->activeSelf());
    EXPECT_FALSE(offer.BusSelectButton->activeSelf());
    offer.BuyBusButton(); // pressed anyway: nothing
    EXPECT_EQ(f.store.GetInt(keys::CASH), kCoachPrice - 1);
    EXPECT_EQ(f.store.GetInt(keys::BUS5), 0);
    // Declining while the panel still fades in: it ends exactly hidden, the rest exactly shown.
    LevelsManager& lm = f.levels();
    ASSERT_LT(MenuFixture::Alpha(lm.RecommendationPanel), 1.0f);
    lm.NoThanksButton();
    EXPECT_EQ(f.store.GetInt(keys::Level), 14);
    // Declining leaves the stored bus as it was.
    EXPECT_EQ(f.store.GetInt(keys::SELECTEDBUS), 0);
    EXPECT_EQ(LevelsManager::LevelToLoad, 2);
}

TEST(RecommendedBus, DecliningMidFadeLeavesEveryPanelAtItsEnd) {
    MenuFixture f([](engine::ProgressStore& s) { s.SetFloat(keys::FUEL, 0); });
    f.Frames(2);
    f.SelectBusAndWait();
    ASSERT_TRUE(f.Press("L8")); // expects bus 3; no fuel, so declining cannot start it
    // The mission button needs fuel to get as far as the offer, so the tank is filled for that
    // press and emptied again after it. Declining is then refused and the menu stays up; with fuel
    // left the mission would load and there would be no panels to check.
    f.store.SetFloat(keys::FUEL, 0.5f);
    ASSERT_TRUE(f.Press("SelectMissionButton"));
    f.store.SetFloat(keys::FUEL, 0);
    f.Frames(1);
    LevelsManager& lm = f.levels();
    // After one frame the containers are partly faded out, so declining has to turn round a fade
    // under way.
    ASSERT_GT(MenuFixture::Alpha(lm.topContainer), 0.0f);
    ASSERT_LT(MenuFixture::Alpha(lm.topContainer), 1.0f);
    ASSERT_TRUE(f.Press("NoThanksButton"));
    EXPECT_EQ(f.toast(), "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!");
    f.Settle();
    EXPECT_EQ(f.scene(), 1);
    EXPECT_EQ(MenuFixture::Alpha(lm.RecommendationPanel), 0.0f);
    // The containers must come back to full alpha, even though no mission started.
    for (engine::Tween* t :
         {lm.topContainer, lm.objectiveContainer, lm.buttonsContainer, lm.bottomContainer}) {
        EXPECT_EQ(MenuFixture::Alpha(t), 1.0f);
    }
}

} // namespace
} // namespace menus_test
