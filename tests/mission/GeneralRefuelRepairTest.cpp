// Refuel and repair during a mission: the panels a wreck and an empty tank open, paying for
// a repair or a refuel, declining them, and the free refuel the video offer grants.
#include "MissionScene.h"

#include <gtest/gtest.h>

using brindor::BusScript;
using brindor::General;
using test::MissionScene;

namespace {

constexpr double kFade = 0.4;               // panels fade in and out in 0.25 s of real time
constexpr double kFailScreen = 2.0 + kFade; // 0.5 s real, 1.5 s game, then the fade

// Up means fully faded in. A panel halfway through its fade is not up, so a false result does not
// prove that it is gone; wait kFade before checking.
bool Up(const engine::Tween* panel) {
    return MissionScene::Alpha(panel) == 1.0f;
}

} // namespace

TEST(GeneralRefuelRepair, AWreckOpensTheDamagePanelAndACashRepairTakesFiveSecondsInTheGarage) {
    test::Setup s;
    s.level = 9;
    // Mission 9 shows the selected bus's own damaged model, so bus 2 must bring up model 2 and not
    // the default first one.
    s.selectedBus = 2;
    MissionScene t(s);
    t.StartDriving();
    t.Seconds(1);
    t.SetHealth(-0.2f);
    t.Seconds(kFade);
    EXPECT_TRUE(Up(t.g().BusRepairOrFillPanel));
    EXPECT_TRUE(Up(t.g().DamageContainer));
    EXPECT_FALSE(Up(t.g().FuelContainer));
    EXPECT_FALSE(Up(t.g().mainContainer));
    EXPECT_FALSE(t.g().cfCanvas->activeSelf());
    EXPECT_TRUE(General::once2);
    // gamePlay reads the other way round from its name: true holds the countdown, and false means
    // the bus is being driven.
    EXPECT_TRUE(t.g().gamePlay) << "the countdown halts";
    EXPECT_FLOAT_EQ(t.g().AlarmSound2->volume(), 0.0f);
    // Kept to show that neither the panel nor the repair takes time off the mission.
    const float timer = t.g().gamePlayTimer;

    ASSERT_TRUE(t.Press("RepairBusButton"));
    EXPECT_EQ(t.store.GetInt(test::keys::CASH), 0) << "exactly 1000 is enough";
    // The press turns the model on at once, but its parent garage comes on only with the next
    // frame. activeSelf reads the object's own switch, so this holds while the garage is still
    // off.
    EXPECT_TRUE(t.damaged[2]->activeSelf()) << "the selected bus's damaged model";
    t.Frames(1);
    EXPECT_TRUE(t.garage->activeSelf());
    EXPECT_TRUE(t.garageCamera->activeSelf());
    EXPECT_FALSE(t.cameras[0]->activeSelf()) << "the workshop view replaces the driving view";
    // Half of the five seconds fills half of the bar. The tolerance of 0.02 is 0.1 s of repair, or
    // three frames.
    t.Seconds(2.5);
    EXPECT_NEAR(t.g().BusRepairBar->fillAmount(), 0.5f, 0.02f);
    EXPECT_TRUE(Up(t.g().DamageRepairContainer));
    // This takes the repair to about 5.1 s, just past its end, and then leaves time for the
    // containers to swap.
    t.Seconds(2.6 + kFade);
    EXPECT_TRUE(Up(t.g().CongratulationsContainer));
    EXPECT_FALSE(Up(t.g().DamageRepairContainer));
    EXPECT_FALSE(t.g()._isRepairing);
    // The timer has to return to zero, or a second repair would start partly done.
    EXPECT_FLOAT_EQ(t.g().repairingTimer, 0);
    EXPECT_FLOAT_EQ(t.g().gamePlayTimer, timer) << "no countdown in the workshop";

    ASSERT_TRUE(t.Press("CloseCongratulationsRepairButton"));
    t.Seconds(kFade);
    EXPECT_FLOAT_EQ(BusScript::health, 1.0f);
    EXPECT_FLOAT_EQ(t.g().healthBar->fillAmount(), 1.0f);
    EXPECT_FALSE(t.garage->activeSelf());
    EXPECT_FALSE(t.damaged[2]->activeSelf());
    EXPECT_TRUE(t.cameras[0]->activeSelf());
    EXPECT_TRUE(t.g().cfCanvas->activeSelf());
    EXPECT_TRUE(Up(t.g().mainContainer));
    EXPECT_FALSE(General::once2);
    EXPECT_FALSE(t.g().gamePlay);
    t.Seconds(1);
    EXPECT_LT(t.g().gamePlayTimer, timer) << "driving again";
}

TEST(GeneralRefuelRepair, TheDamagedModelFollowsTheGarageBusAndTheCargoMissions) {
    struct Case {
        int bus, mission, model; // -1: none
    };
    // Buses 0 to 5 use the model of the same number, but missions 4, 20 and 36 use model 5
    // whatever the bus. A bus number outside 0 to 5 has no model.
    const Case cases[] = {{0, 1, 0},  {4, 9, 4},  {5, 9, 5},  {3, 4, 5},
                          {1, 20, 5}, {2, 36, 5}, {6, 9, -1}, {-1, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bus) + " in " + std::to_string(c.mission));
        test::Setup s;
        s.level = c.mission;
        s.selectedBus = c.bus;
        MissionScene t(s);
        EXPECT_EQ(t.g().DamagedModel(), c.model < 0 ? nullptr : t.damaged[c.model]);
    }
}

TEST(GeneralRefuelRepair, DecliningARepairOrRefuelLosesTheMissionWithItsReason) {
    struct Case {
        bool wreck;
        const char* decline;
        const char* reason;
    };
    const Case cases[] = {
        {true, "CloseDamageRepairPanel", "Your Bus is Severely Damaged!"},
        {false, "CloseFuelRefillPanel", "Your Fuel Tank is Empty!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        test::Setup s;
        s.level = 12;
        // With no cash, declining is the only way on for the player, and nothing can be bought by
        // accident.
        s.cash = 0;
        MissionScene t(s);
        t.StartDriving();
        t.Frames(1);
        // Both limits count zero as used up: health of exactly 0 opens the damage panel, and a
        // tank slightly below 0 opens the refuel panel.
        if (c.wreck) {
            t.SetHealth(0);
        } else {
            t.SetFuel(-0.001f);
        }
        t.Seconds(kFade);
        ASSERT_TRUE(t.Press(c.decline));
        EXPECT_EQ(t.g().failReasonText->text, c.reason);
        // The press itself clears once2, as no frame has run since.
        EXPECT_FALSE(General::once2);
        t.Seconds(kFailScreen);
        EXPECT_TRUE(Up(t.g().overPanel));
        EXPECT_FALSE(Up(t.g().BusRepairOrFillPanel));
        EXPECT_TRUE(t.g().GameFailAudio->oneShots().empty()) << "no fail sound on this path";
        // The bus is still wrecked or dry, but the lost mission's panel does not come back
        // over the fail screen, and no later outcome starts another end screen.
        General::_gameComplete = true;
        // The late win gets a full second of frames in which to be noticed, and the unchanged
        // health or fuel gets the same chance to reopen its panel.
        t.Seconds(1);
        EXPECT_FALSE(Up(c.wreck ? t.g().DamageContainer : t.g().FuelContainer));
        EXPECT_FALSE(Up(t.g().completePanel));
        EXPECT_EQ(t.g().failReasonText->text, c.reason);
    }
}

TEST(GeneralRefuelRepair, AnEmptyTankOpensTheRefuelPanelAndACashRefuelAddsAQuarterTank) {
    test::Setup s;
    s.level = 12;
    MissionScene t(s);
    t.StartDriving();
    t.Frames(1);
    t.SetFuel(0);
    t.Seconds(kFade);
    EXPECT_TRUE(Up(t.g().FuelContainer));
    EXPECT_FLOAT_EQ(BusScript::fuel, 0.0f);
    // An empty tank sets once2, while opening the same panel from the fuel gauge leaves it false.
    EXPECT_TRUE(General::once2);
    EXPECT_TRUE(t.g().FillFuelWithCashButton->activeSelf());
    EXPECT_TRUE(t.g().gamePlay);

    ASSERT_TRUE(t.Press("FillFuelButton"));
    EXPECT_EQ(t.store.GetInt(test::keys::CASH), 0);
    // The cash is taken by the press itself, but the fuel arrives with the next frame, so the tank
    // must be read after this.
    t.Frames(1);
    // The stored value and the class-wide one must move together, since the gauge test and the end
    // screens work from the store.
    EXPECT_FLOAT_EQ(t.store.GetFloat(test::keys::FUEL), 0.25f);
    EXPECT_FLOAT_EQ(BusScript::fuel, 0.25f);
    EXPECT_FALSE(t.g().gamePlay);
    EXPECT_FALSE(General::once2);
    t.Seconds(kFade);
    EXPECT_FALSE(Up(t.g().FuelContainer));
    EXPECT_TRUE(Up(t.g().mainContainer));
    EXPECT_TRUE(t.g().cfCanvas->activeSelf()) << "the engine is running";
    EXPECT_TRUE(t.g().miniMapCanvas->enabled());
    EXPECT_TRUE(t.g().fuelBarBlink->isPlaying()) << "a quarter tank is still low";
}

TEST(GeneralRefuelRepair, TheFuelGaugeOpensTheRefuelSectionAndARefuelIsNotCapped) {
    test::Setup s;
    s.level = 20;
    // A quarter tank on top of 0.9 gives 1.15, past a full tank, which shows that the sum is not
    // cut at 1.
    s.fuel = 0.9f;
    s.cash = 2500;
    s.control = 3;
    MissionScene t(s);
    t.StartDriving();
    t.Frames(1);
    ASSERT_TRUE(t.Press("FuelBarButton"));
    t.Seconds(kFade);
    EXPECT_TRUE(t.g().gamePlay);
    EXPECT_FALSE(General::once2) << "opened by hand";
    // It is enough that one of the two is off while the panel is open; after the refuel both must
    // be on again.
    EXPECT_FALSE(t.g().steeringControl->activeSelf() && t.g().touchGuiCamera->activeSelf());
    ASSERT_TRUE(t.Press("FillFuelButton"));
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.store.GetFloat(test::keys::FUEL), 1.15f);
    EXPECT_EQ(t.store.GetInt(test::keys::CASH), 1500);
    EXPECT_TRUE(t.g().steeringControl->activeSelf());
    EXPECT_TRUE(t.g().touchGuiCamera->activeSelf()) << "the wheel comes back in wheel mode";

    // Closing with fuel in the tank just drives on.
    t.Seconds(kFade);
    ASSERT_TRUE(t.Press("FuelBarButton"));
    t.Seconds(kFade);
    // Closing loses the mission only when the tank is dry. Here it holds 1.15, so the drive goes
    // on.
    ASSERT_TRUE(t.Press("CloseFuelRefillPanel"));
    t.Seconds(kFade);
    EXPECT_FALSE(Up(t.g().FuelContainer));
    EXPECT_TRUE(Up(t.g().mainContainer));
    EXPECT_FALSE(t.g().gamePlay);
}

TEST(GeneralRefuelRepair, TooLittleCashRefusesWithANoticeAndSpendsNothing) {
    struct Case {
        bool wreck;
        const char* buy;
        const char* toast;
    };
    const Case cases[] = {
        {true, "RepairBusButton", "Sorry! You Have No Cash Available!"},
        {false, "FillFuelButton", "Sorry! No Fuel Availabel In Bus Tank Kindly Refill!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buy);
        test::Setup s;
        s.level = 12;
        // One short of the price of 1000, the closest amount that must be refused.
        s.cash = 999;
        MissionScene t(s);
        t.StartDriving();
        t.Frames(1);
        if (c.wreck) {
            t.SetHealth(0);
        } else {
            // Half a tank does not open the panel by itself, so the gauge has to be pressed,
            // whereas a wreck opens its own panel.
            t.SetFuel(0.5f);
            ASSERT_TRUE(t.Press("FuelBarButton"));
        }
        t.Seconds(kFade);
        if (!c.wreck) {
            EXPECT_FALSE(t.g().FillFuelWithCashButton->activeSelf()) << "hidden below 1000";
            EXPECT_FALSE(t.Press(c.buy));
            // The hidden button cannot be pressed, so the handler is called directly to show that
            // it checks the cash itself and does not rely on being hidden.
            t.g().FillFuelButton(); // pressed anyway, say by a replay
        } else {
            ASSERT_TRUE(t.Press(c.buy));
        }
        t.Frames(2);
        // Comparing the whole list also catches a notice shown twice. The spelling has to match
        // the game's text letter for letter.
        EXPECT_EQ(t.toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), 999);
        // The wreck case starts with a full tank and must keep it; the other must stay at the half
        // tank set above.
        EXPECT_FLOAT_EQ(t.store.GetFloat(test::keys::FUEL), c.wreck ? 1.0f : 0.5f);
        EXPECT_FALSE(t.g()._aboutToRepair || t.g()._isRepairing);
        EXPECT_TRUE(Up(c.wreck ? t.g().DamageContainer : t.g().FuelContainer)) << "stays open";
    }
}

TEST(GeneralRefuelRepair, TheFreeHooksRefuelAndRepairWithoutCash) {
    test::Setup s;
    s.level = 12;
    s.cash = 0;
    s.fuel = 0.5f;
    MissionScene t(s);
    t.StartDriving();
    t.Frames(1);
    // The refuel works with no panel open and no cash: 0.5 plus a quarter gives 0.75 after the
    // next frame.
    t.g().FillFuel();
    t.Frames(1);
    EXPECT_FLOAT_EQ(t.store.GetFloat(test::keys::FUEL), 0.75f);

    // The repair video: the damaged model on, then the five-second repair.
    t.SetHealth(0);
    t.Seconds(kFade);
    // This skips the payment but goes through the same garage steps as a paid repair, so the same
    // five seconds apply.
    t.g().GrantRepair();
    EXPECT_TRUE(t.damaged[0]->activeSelf());
    t.Frames(1);
    EXPECT_TRUE(t.garage->activeSelf());
    t.Seconds(5.2 + kFade);
    EXPECT_TRUE(Up(t.g().CongratulationsContainer));
    EXPECT_EQ(t.store.GetInt(test::keys::CASH), 0);
}

// A panel that was up when the mission ended (a wrecked or dry bus coasting into water or
// onto the stand) offers nothing more: its buttons neither charge nor start a second end
// screen, and no driving comes back under the end screen.
TEST(GeneralRefuelRepair, APanelUpWhenAnOutcomeArrivesCannotChargeOrEndTheMissionAgain) {
    struct Case {
        bool wreck;
        bool won;
        // Member pointers reach the handlers even when their buttons have faded out, which Press
        // would refuse.
        std::vector<void (General::*)()> presses;
    };
    const Case cases[] = {
        {true, true, {&General::RepairBusButton, &General::CloseDamageRepairPanel}},
        {true, false, {&General::RepairBusButton, &General::CloseDamageRepairPanel}},
        {false, true, {&General::FillFuelButton, &General::CloseFuelRefillPanel}},
        {false, false, {&General::FillFuelButton, &General::CloseFuelRefillPanel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.wreck ? "wrecked" : "dry") << ", " << (c.won ? "won" : "lost"));
        test::Setup s;
        s.level = 12;
        s.cash = 5000;
        MissionScene t(s);
        t.StartDriving();
        t.Frames(1);
        if (c.wreck) {
            t.SetHealth(0);
        } else {
            t.SetFuel(-0.001f);
        }
        t.Seconds(kFade);
        // Without the panel up before the outcome, the presses below would test nothing.
        ASSERT_TRUE(Up(t.g().BusRepairOrFillPanel));
        (c.won ? General::_gameComplete : General::_gameOver) = true;
        t.Seconds(kFailScreen + 1); // the end screen is up and a win is paid
        ASSERT_TRUE(t.g().once);
        // Read after any reward has been paid, so that a difference later can only come from the
        // presses.
        const int cash = t.store.GetInt(test::keys::CASH);
        const std::string reason = t.g().failReasonText->text;
        const General::EndScreen screen = t.g().endScreen;
        for (auto press : c.presses) {
            (t.g().*press)(); // whether or not a player can still reach the button
            // Buying only marks a refuel that the next frame carries out, so each press needs a
            // frame for an unwanted effect to show.
            t.Frames(1);
        }
        t.Seconds(1);
        EXPECT_EQ(t.store.GetInt(test::keys::CASH), cash) << "nothing charged";
        EXPECT_EQ(t.g().failReasonText->text, reason);
        // A second end screen would take seconds to fade in, so the recorded state is compared as
        // well as the panels.
        EXPECT_EQ(t.g().endScreen, screen);
        EXPECT_FALSE(t.g().DrivingControlsOn());
        EXPECT_FALSE(t.g()._isRepairing || t.g()._aboutToRepair || t.g()._fillFuel);
        // Exactly one end screen may be up, and it must be the one for the outcome that arrived
        // first.
        EXPECT_EQ(Up(t.g().overPanel), !c.won);
        EXPECT_EQ(Up(t.g().completePanel), c.won);
    }
}
