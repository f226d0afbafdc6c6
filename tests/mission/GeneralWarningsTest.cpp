// The fuel and health watch: the bars, their blink, lamps and alarms at 0.4 and below, and
// the spoken warnings (low fuel once per load, damage again after every refuel or repair).
#include "MissionScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using brindor::General;
using test::MissionScene;

namespace {

// Compares whole strings, so a prompt counts only when its text matches exactly.
int Count(const std::vector<std::string>& said, const std::string& text) {
    return int(std::count(said.begin(), said.end(), text));
}

const std::string kLowFuel = "Your Fuel is Getting Low";
const std::string kDamaged = "The Bus Is Severely Damaged";

} // namespace

TEST(GeneralWarnings, AtOrBelowPointFourTheBarBlinksAndTheAlarmSounds) {
    struct Case {
        float level;
        bool warns;
    };
    // 0.41 and 0.4 sit on either side of the limit and pin it as inclusive: at exactly 0.4 the
    // warning is already on.
    const Case cases[] = {{1.0f, false}, {0.41f, false}, {0.4f, true}, {0.1f, true}};
    for (const bool fuel : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((fuel ? "fuel " : "health ") + std::to_string(c.level));
            // A new scene for each case resets the class-wide fuel and health, so one case's level
            // cannot leak into the next.
            MissionScene t;
            t.StartDriving();
            if (fuel) {
                t.SetFuel(c.level);
            } else {
                t.SetHealth(c.level);
            }
            // The blink needs some running time before the alpha has moved away from 1, which the
            // check for a dimmed bar below relies on.
            t.Frames(3);
            engine::Tween* blink = fuel ? t.g().fuelBarBlink : t.g().healthBarBlink;
            engine::AudioSource* alarm = fuel ? t.g().AlarmSound1 : t.g().AlarmSound2;
            engine::GameObject* lamp = fuel ? t.g().FuelWarning : t.g().DamageWarning;
            engine::Sprite* bar = fuel ? t.g().fuelBar : t.g().healthBar;
            // For fuel the fill has to come from the running scene, because SetFuel writes only
            // the class-wide value and the store. SetHealth fills the health bar itself.
            EXPECT_FLOAT_EQ(bar->fillAmount(), c.level);
            EXPECT_EQ(blink->isPlaying(), c.warns);
            EXPECT_FLOAT_EQ(alarm->volume(), c.warns ? 0.5f : 0.0f);
            EXPECT_EQ(lamp->activeSelf(), c.warns);
            if (c.warns) {
                EXPECT_LT(bar->alpha(), 1.0f) << "blinking";
                // Filled up again, the bar stops blinking at full alpha.
                if (fuel) {
                    t.SetFuel(0.8f);
                } else {
                    t.SetHealth(0.8f);
                }
                t.Frames(1);
                EXPECT_FALSE(blink->isPlaying());
                // Compared exactly: a blink stopped halfway through would leave the bar partly
                // faded.
                EXPECT_EQ(bar->alpha(), 1.0f);
                EXPECT_FLOAT_EQ(alarm->volume(), 0.0f);
                EXPECT_FALSE(lamp->activeSelf());
            }
        }
    }
}

TEST(GeneralWarnings, TheLowFuelVoiceSpeaksOnceAFrameAfterTheWarning) {
    MissionScene t;
    t.StartDriving();
    t.SetFuel(0.3f);
    t.Frames(1);
    EXPECT_EQ(Count(t.spoken, kLowFuel), 0) << "one frame's wait first";
    t.Frames(1);
    EXPECT_EQ(Count(t.spoken, kLowFuel), 1);
    // Refilled and low again: still not a second time in this load.
    t.SetFuel(0.9f);
    // Gives the watch frames at a healthy level, so the drop to 0.2 is a second, separate warning.
    t.Frames(2);
    t.SetFuel(0.2f);
    t.Frames(5);
    EXPECT_EQ(Count(t.spoken, kLowFuel), 1);
    EXPECT_TRUE(t.sounds->_fuelAlreadyPlayed);
}

TEST(GeneralWarnings, TheDamageVoiceSpeaksAgainAfterARefuelWhileTheBusIsStillDamaged) {
    MissionScene t;
    t.StartDriving();
    t.SetHealth(0.3f);
    t.Frames(5);
    EXPECT_EQ(Count(t.spoken, kDamaged), 1);
    // 30 frames are one second of driving with health still at 0.3.
    t.Frames(30);
    EXPECT_EQ(Count(t.spoken, kDamaged), 1) << "once while nothing re-arms it";

    // A cash refuel re-arms it; the health has not changed.
    t.SetFuel(0.5f);
    t.Press("FuelBarButton");
    // Press finds only clickable buttons whose inherited alpha is above 0, so the refuel panel
    // gets ten frames to appear first.
    t.Frames(10);
    ASSERT_TRUE(t.Press("FillFuelButton"));
    t.Frames(5);
    // Health stayed at 0.3 throughout, so the second prompt comes from the refuel and not from a
    // new hit.
    EXPECT_EQ(Count(t.spoken, kDamaged), 2);

    // So does the end of a repair.
    t.sounds->_damageAlreadyPlayed = true;
    t.SetHealth(0);
    // Puts the cash back to its starting amount, so what the refuel cost cannot stand in the way
    // of the repair.
    t.store.SetInt(test::keys::CASH, 1000);
    t.Frames(10);
    ASSERT_TRUE(t.Press("RepairBusButton"));
    // 5.5 s is 165 frames at 30 a second. The repair has to run its course before the closing
    // button can be pressed.
    t.Seconds(5.5);
    ASSERT_TRUE(t.Press("CloseCongratulationsRepairButton"));
    // The test set this flag to true by hand before the repair, so false here shows that the
    // repair sequence cleared it.
    EXPECT_FALSE(t.sounds->_damageAlreadyPlayed);
}

TEST(GeneralWarnings, ASceneWithoutAnnouncementStateWarnsSilently) {
    MissionScene t;
    // The sound manager shares the Mission object with the level set-up and the objective manager,
    // so those components go too. The sounds pointer must not be used after this.
    t.sounds->gameObject().scene().Destroy(t.sounds->gameObject());
    t.StartDriving();
    t.SetFuel(0.2f);
    t.Frames(5);
    // The blink shows that the watch is still running, so the silence checked next is not just a
    // stopped manager.
    EXPECT_TRUE(t.g().fuelBarBlink->isPlaying());
    EXPECT_EQ(Count(t.spoken, kLowFuel), 0);
}
