// First-run values: written only when absent, except the ones that are written every time.
#include "state/FirstRunDefaults.h"

#include "platform/store/Progress.h"
#include "platform/time/LocalTime.h"
#include "state/Keys.h"

#include <gtest/gtest.h>

namespace keys = brindor::keys;
namespace defaults = brindor::defaults;

// Gives each test an empty store, and takes the store and any fixed clock away afterwards so that
// later tests do not see them.
struct DefaultsFixture : ::testing::Test {
    engine::ProgressStore store;
    void SetUp() override { engine::SetProgress(&store); }
    void TearDown() override {
        engine::SetProgress(nullptr);
        engine::SetLocalClock({});
    }
};

// The calls come in the order of a real start: splash, creation of the menu, start of the menu.
// Creation returns true here, and false in the next test, where the values already exist.
TEST_F(DefaultsFixture, AFreshInstallReachesTheMenuWithItsStartingValues) {
    defaults::AtSplashStart();
    EXPECT_TRUE(defaults::AtMainMenuCreation());
    defaults::AtMainMenuStart();
    EXPECT_EQ(store.GetInt(keys::CASH), 1000);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::FUEL), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::HEALTH), 1.0f);
    EXPECT_EQ(store.GetInt(keys::BonusDay), 0);
    EXPECT_EQ(store.GetInt(keys::FIRSTIMEOBJECTIVE), 1);
    for (int m = 1; m <= 49; ++m) {
        EXPECT_EQ(store.GetInt(keys::MissionCompleteKey(m)), 1) << m;
    }
    EXPECT_FALSE(store.HasKey("LEVEL50")) << "LEVEL50 is only written by finishing mission 50";
    EXPECT_EQ(store.GetInt(keys::Level), 0) << "a missing Level reads 0";
}

TEST_F(DefaultsFixture, ExistingValuesAreKept) {
    // Each value differs from its first-run default, so a default written over it would show.
    store.SetInt(keys::CASH, 25);
    store.SetFloat(keys::FUEL, 1.25f); // a refuel above full stays as it is
    store.SetFloat(keys::HEALTH, 0.3f);
    store.SetInt(keys::BonusDay, 7);
    store.SetInt(keys::FIRSTIMEOBJECTIVE, 0);
    store.SetInt(keys::Control, 3);
    // Set to 0 on purpose: the mission keys are the exception and must come back as 1.
    store.SetInt(keys::MissionCompleteKey(12), 0);
    defaults::AtSplashStart();
    EXPECT_FALSE(defaults::AtMainMenuCreation());
    defaults::AtMainMenuStart();
    defaults::ControlMode();
    EXPECT_EQ(store.GetInt(keys::CASH), 25);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::FUEL), 1.25f);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::HEALTH), 0.3f);
    EXPECT_EQ(store.GetInt(keys::BonusDay), 7);
    EXPECT_EQ(store.GetInt(keys::FIRSTIMEOBJECTIVE), 0);
    EXPECT_EQ(store.GetInt(keys::Control), 3);
    EXPECT_EQ(store.GetInt(keys::MissionCompleteKey(12)), 1) << "every start opens every mission";
}

TEST_F(DefaultsFixture, OneTimeSetUpsRunOnce) {
    engine::SetLocalClock([] { return engine::DateTime{2026, 12, 23, 9, 30, 0}; });
    defaults::FirstTimeSetUp();
    EXPECT_EQ(store.GetString(keys::DailyBonus), "2026-12-23 09:30:00");
    EXPECT_EQ(store.GetInt(keys::FirstTime), 1);
    // The clock moves on a day before the second call, so a date written again would read
    // 2026-12-24 and be noticed.
    engine::SetLocalClock([] { return engine::DateTime{2026, 12, 24, 9, 30, 0}; });
    defaults::FirstTimeSetUp();
    EXPECT_EQ(store.GetString(keys::DailyBonus), "2026-12-23 09:30:00");

    defaults::DailyGiftFirstStart();
    EXPECT_EQ(store.GetInt(keys::CLICKABLE), 1);
    // Without this change a second run that wrote 1 again would look the same as one that did
    // nothing.
    store.SetInt(keys::CLICKABLE, 0); // a gift was collected
    defaults::DailyGiftFirstStart();
    EXPECT_EQ(store.GetInt(keys::CLICKABLE), 0);

    // Unlike the set-ups above, this one must overwrite what is stored.
    store.SetInt(keys::BUS1, 0);
    defaults::AtGarageStart();
    EXPECT_EQ(store.GetInt(keys::BUS1), 1) << "the first bus is owned every time the garage opens";
}
