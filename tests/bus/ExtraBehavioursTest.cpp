// The extra bus behaviours the level set-up adds by the name the mission table gives.
#include "bus/ExtraBusBehaviours.h"
#include "bus/LevelFourteenBusScript.h"
#include "bus/LevelSevenBusScript.h"
#include "bus/LevelTenBusScript.h"
#include "bus/LevelThreeBusScript.h"
#include "mission/MissionTable.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

namespace {

// Which of the four caution behaviours the object carries, by name ("" for none; "several"
// when more than one).
std::string Carried(const engine::GameObject& o) {
    // Collecting names instead of returning at the first match lets a doubled behaviour show up as
    // "several", which then fails the comparison with the table's name.
    std::vector<std::string> found;
    if (o.GetComponent<brindor::LevelThreeBusScript>()) {
        found.push_back("LevelThreeBusScript");
    }
    if (o.GetComponent<brindor::LevelSevenBusScript>()) {
        found.push_back("LevelSevenBusScript");
    }
    if (o.GetComponent<brindor::LevelTenBusScript>()) {
        found.push_back("LevelTenBusScript");
    }
    if (o.GetComponent<brindor::LevelFourteenBusScript>()) {
        found.push_back("LevelFourteenBusScript");
    }
    return found.empty() ? "" : found.size() == 1 ? found[0] : "several";
}

} // namespace

TEST(ExtraBusBehaviours, EveryNameTheMissionTableGivesAddsItsBehaviour) {
    engine::Runtime rt;
    rt.scenes().Register(0, "empty", [](engine::Scene&) {});
    rt.scenes().OpenNow(0);
    int added = 0;
    for (const auto& row : brindor::MissionRows()) {
        if (row.extraBehaviour.empty()) {
            continue;
        }
        SCOPED_TRACE(row.mission);
        // A fresh object for every row, so a behaviour added for an earlier mission can't satisfy
        // this one's check.
        auto& bus = rt.scene().CreateObject("Bus");
        EXPECT_TRUE(brindor::AddExtraBusBehaviour(bus, row.extraBehaviour));
        EXPECT_EQ(Carried(bus), row.extraBehaviour);
        ++added;
    }
    // Without this count the test would pass on a table that named no behaviours, as the loop
    // would skip every row.
    EXPECT_EQ(added, 4) << "missions 3, 7, 10 and 14";

    auto& other = rt.scene().CreateObject("Bus");
    // An empty name, a well-formed name that isn't known, and a known one in the wrong case:
    // matching is exact and case-sensitive.
    for (const char* unknown : {"", "LevelFiveBusScript", "levelthreebusscript"}) {
        EXPECT_FALSE(brindor::AddExtraBusBehaviour(other, unknown)) << unknown;
    }
    // One object takes all three refusals, so a component left behind by any of them is caught
    // here.
    EXPECT_TRUE(other.components().empty());
}
