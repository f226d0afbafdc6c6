// The mission tables: set-up rows, objective texts, countdown text and damage per hit.
#include "bus/DamageTable.h"
#include "mission/CountdownText.h"
#include "mission/MissionTable.h"

#include <gtest/gtest.h>
#include <set>

using brindor::FindMission;

TEST(MissionTable, CargoMissionsShareSpawnPointThreeAndTheCargoBus) {
    struct Case {
        int mission;
        float heading;
    };
    for (const Case c : {Case{4, 180}, Case{20, 0}, Case{36, 180}}) {
        auto row = FindMission(c.mission);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->spawnPoint, 3);
        EXPECT_EQ(row->heading, c.heading) << c.mission;
        // The garage's choice of 2 is passed in on purpose, to show that a cargo mission overrides
        // it.
        EXPECT_EQ(brindor::BusForMission(*row, 2), brindor::kCargoBus);
    }
    EXPECT_EQ(brindor::BusForMission(*FindMission(5), 2), 2) << "others take the garage's bus";
    // Missions are numbered from 1 to 50, and a number just outside either end gives an empty
    // result instead of a row.
    EXPECT_FALSE(FindMission(0));
    EXPECT_FALSE(FindMission(51));
}

TEST(MissionTable, SpawnPointsReusedAndUnused) {
    std::set<int> used;
    for (const auto& row : brindor::MissionRows()) {
        used.insert(row.spawnPoint);
        // Keeps each row's objective within the numbered texts, so a mission cannot point past the
        // end of them.
        EXPECT_GE(row.objective, 1);
        EXPECT_LE(row.objective, brindor::kObjectiveCount);
        EXPECT_GT(row.countdown, 0);
    }
    for (int never : {19, 35, 38, 40, 41, 42, 43, 44, 45, 47, 49}) {
        EXPECT_EQ(used.count(never), 0u) << never;
    }
    // The set is ordered, so its last element is the highest spawn point in use.
    EXPECT_EQ(*used.rbegin(), 48);
    EXPECT_EQ(FindMission(39)->spawnPoint, 22);
    EXPECT_EQ(FindMission(50)->spawnPoint, 31);
    EXPECT_EQ(FindMission(39)->reference, 250) << "reference differs from countdown here";
    EXPECT_EQ(FindMission(49)->reference, 500);
}

TEST(MissionTable, ExtraBehavioursAndObjectiveTexts) {
    for (int m = 1; m <= 50; ++m) {
        const bool caution = m == 3 || m == 7 || m == 10 || m == 14;
        // Checks both directions: these four missions must name an extra behaviour and the other
        // 46 must leave it empty.
        EXPECT_EQ(!FindMission(m)->extraBehaviour.empty(), caution) << m;
    }
    EXPECT_EQ(FindMission(14)->extraBehaviour, "LevelFourteenBusScript");
    // The odd wording and the double space are part of the expected text, so tidying them in the
    // table breaks this test.
    EXPECT_EQ(brindor::ObjectiveText(13),
              "Manage you time in rush hour  and Wait for other bus to Drive Away.");
    EXPECT_NE(brindor::ObjectiveText(17).find("rush hour  and"), std::string_view::npos);
    EXPECT_EQ(brindor::ObjectiveText(FindMission(1)->objective),
              "Drive Your Bus to Bus Stand from Bus Depot.");
    // A number without a text gives an empty string, not an error.
    EXPECT_TRUE(brindor::ObjectiveText(21).empty());
}

TEST(CountdownText, FormatsMinutesAndCappedSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are rounded and then capped at 59, without carrying into the minutes. 89.6 leaves
    // 29.6 and shows 30, while 119.7 leaves 59.7, which would round to 60 and shows 01 : 59.
    // Minutes have no such cap, so 6000 s shows 100.
    for (const Case c : {Case{150, "02 : 30"}, Case{59.7f, "00 : 59"}, Case{119.7f, "01 : 59"},
                         Case{89.6f, "01 : 30"}, Case{89.4f, "01 : 29"}, Case{600, "10 : 00"},
                         Case{0.4f, "00 : 00"}, Case{6000, "100 : 00"}}) {
        auto split = brindor::SplitCountdown(c.seconds);
        EXPECT_EQ(brindor::CountdownText(split.minutes, split.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(brindor::CountdownText(0, 0), "00 : 00");
}

TEST(DamageTable, HitsToTheWarningAndToTheWreck) {
    struct Case {
        int mission; // one mission of each damage step
        float perHit;
        int hitsToWarning; // health 0.4 or less
        int hitsToWreck;   // health 0 or less
    };
    // The counts depend on float rounding. With 0.2 per hit, three hits leave a hair more than
    // 0.4, so the warning waits for the fourth, and five leave a sliver above 0, so the wreck
    // takes a sixth. With 0.5, one hit leaves 0.5 and the second reaches both limits at once.
    for (const Case c :
         {Case{1, 0.1f, 6, 10}, Case{11, 0.2f, 4, 6}, Case{20, 0.5f, 2, 2}, Case{8, 1.0f, 1, 1}}) {
        EXPECT_EQ(brindor::DamagePerHit(c.mission), c.perHit);
        float health = 1.0f; // single precision, as the bus holds it
        int warning = 0, wreck = 0;
        // Ends at the wreck. The limit of 20 keeps the loop finite even if a hit did no damage.
        for (int hit = 1; hit <= 20 && !wreck; ++hit) {
            health -= brindor::DamagePerHit(c.mission);
            if (!warning && health <= 0.4f) {
                warning = hit;
            }
            if (health <= 0) {
                wreck = hit;
            }
        }
        EXPECT_EQ(warning, c.hitsToWarning) << "mission " << c.mission;
        EXPECT_EQ(wreck, c.hitsToWreck) << "mission " << c.mission;
    }
    int oneHit = 0;
    for (int m = 1; m <= 50; ++m) {
        // The comparison adds 1 for each mission that a single hit wrecks.
        oneHit += brindor::DamagePerHit(m) == 1.0f;
    }
    EXPECT_EQ(oneHit, 16);
    // Numbers outside 1 to 50 give no damage.
    EXPECT_EQ(brindor::DamagePerHit(0), 0);
    EXPECT_EQ(brindor::DamagePerHit(51), 0);
}
