// The gameplay scene's repair workshop: a wrecked bus repaired for cash is shown as the
// damaged model of the bus being driven, under the workshop's own camera.
#include "GameplayRun.h"

#include <gtest/gtest.h>

using brindor::BusScript;
using test::GameplayRun;
namespace keys = brindor::keys;

TEST(Workshop, ARepairShowsTheDamagedModelOfTheBusBeingDriven) {
    struct Case {
        int level, selected, model;
    };
    for (const Case c : {Case{12, 3, 3}, Case{20, 1, 5}}) { // the cargo mission's bus is 5
        SCOPED_TRACE(c.level);
        GameplayRun run(c.level, c.selected);
        run.store.SetInt(keys::CASH, 5000);
        auto& g = run.general();
        g.ContinueButton();
        g.IgnitionOnButton();
        run.Frames(2);
        BusScript::health = 0.01f;
        run.bus()->GetComponent<BusScript>()->Damage(); // the last hit
        run.Frames(2);
        g.RepairBusButton();
        run.Frames(2);
        ASSERT_NE(g.BusGarage, nullptr);
        EXPECT_TRUE(g.BusGarage->activeInHierarchy());
        EXPECT_TRUE(g.BusGarageCamera->activeInHierarchy());
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(g.DamagedBus[std::size_t(i)]->activeInHierarchy(), i == c.model) << i;
        }
        EXPECT_FALSE(g.activePlayerCamera->activeSelf()) << "the chase view makes way";

        run.Seconds(6); // the repair runs its course
        g.CloseCongratulationsRepairButton();
        run.Frames(1);
        EXPECT_FALSE(g.BusGarage->activeInHierarchy());
        EXPECT_TRUE(g.activePlayerCamera->activeSelf());
        EXPECT_EQ(BusScript::health, 1.0f);
    }
}
