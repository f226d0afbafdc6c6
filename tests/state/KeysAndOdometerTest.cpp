/*
 * Checks how store keys are built and sorted into durable and other ones, and how travelled
 * distance adds up over physics steps. The two tests share no state; the second builds its own
 * small scene.
 */
#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "state/DistanceCovered.h"
#include "state/Keys.h"

#include <gtest/gtest.h>

TEST(Keys, MissionKeysAndWhichKeysAreDurable) {
    EXPECT_EQ(brindor::keys::MissionCompleteKey(1), "LEVEL01");
    EXPECT_EQ(brindor::keys::MissionCompleteKey(50), "LEVEL50");
    struct Case {
        const char* key;
        bool durable;
    };
    // A mission key is durable only with two digits after LEVEL, so LEVEL1 and LEVELXY are not.
    for (const Case c :
         {Case{"CASH", true}, Case{"BUS1", true}, Case{"BUS6", true}, Case{"LEVEL01", true},
          Case{"LEVEL50", true}, Case{"BonusDay", true}, Case{"DailyBonus", true},
          Case{"BonusComplete", true}, Case{"LEVEL", false}, Case{"Level", false},
          Case{"FUEL", false}, Case{"HEALTH", false}, Case{"SELECTEDBUS", false},
          Case{"HELLO", false}, Case{"LEVEL1", false}, Case{"LEVELXY", false}}) {
        EXPECT_EQ(brindor::keys::IsDurable(c.key), c.durable) << c.key;
    }
}

TEST(Odometer, AddsTheDistanceOfEveryStepAndLogsIt) {
    struct Mover : engine::Component {
        void OnPhysicsStep() override { gameObject().Translate({0.3f, 0, 0.4f}); } // 0.5 m
    };
    engine::Runtime rt;
    brindor::DistanceCovered* odo = nullptr;
    rt.scenes().Register(0, "t", [&](engine::Scene& s) {
        auto& bus = s.CreateObject("bus");
        // Starting away from the origin shows that the starting position is not counted as
        // distance.
        bus.setPosition({100, 0, 100});
        bus.AddComponent<Mover>();
        odo = &bus.AddComponent<brindor::DistanceCovered>();
    });
    rt.scenes().OpenNow(0);
    engine::LogCapture log;
    rt.RunFrames(30); // 1 s = 50 steps
    // 50 steps of 0.5 m make 25 m; the tolerance allows for one step more or fewer.
    EXPECT_NEAR(odo->cumulatedDistance, 25.0f, 0.6f);
    // One line per frame, although 50 steps ran in those 30 frames.
    EXPECT_EQ(log.lines().size(), 30u);
    EXPECT_EQ(log.lines().back().rfind("Distance Covered: ", 0), 0u);
}
