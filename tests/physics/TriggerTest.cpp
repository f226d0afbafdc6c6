// Trigger volumes: the order of enter, stay and exit, who hears about them, and the silence
// when a party leaves the world.
#include "PhysicsScene.h"

#include <gtest/gtest.h>

using engine::GameObject;
using test::ContactLog;
using test::PhysicsScene;

namespace {

// Marks the start of every engine step in the log, so reports can be grouped by step.
struct StepMark : engine::Component {
    std::vector<std::string>* log;
    explicit StepMark(std::vector<std::string>& l) : log(&l) {}
    void OnPhysicsStep() override { log->push_back("--"); }
};

// The log split into the reports of each step.
std::vector<std::vector<std::string>> BySteps(const std::vector<std::string>& log) {
    std::vector<std::vector<std::string>> steps;
    for (const auto& line : log) {
        if (line == "--") {
            steps.emplace_back();
        } else if (!steps.empty()) {
            steps.back().push_back(line);
        }
    }
    return steps;
}

} // namespace

TEST(Trigger, EnterThenStayEveryStepThenExitReachBothSidesTriggerFirst) {
    std::vector<std::string> log;
    PhysicsScene f([&](engine::Scene& s) {
        s.CreateObject("clock").AddComponent<StepMark>(log);
        test::StaticBox(s, "Gate", {0, 0, 0}, {2, 2, 2}, true).AddComponent<ContactLog>(log);
        auto& ball = test::BodyBox(s, "Ball", {0, 0, 3}, {0.5f, 0.5f, 0.5f}, 1, false);
        ball.AddComponent<ContactLog>(log);
        ball.GetComponent<engine::Rigidbody>()->setVelocity({0, 0, -5}); // 0.1 m a step
    });
    f.Steps(70);

    const auto steps = BySteps(log);
    std::size_t enter = steps.size(), exit = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].empty() && enter == steps.size()) {
            enter = i;
        }
        if (!steps[i].empty() && steps[i][0] == "Gate:exit:Ball") {
            exit = i;
        }
    }
    ASSERT_LT(enter, steps.size());
    ASSERT_LT(exit, steps.size());
    EXPECT_EQ(steps[enter], (std::vector<std::string>{"Gate:enter:Ball", "Ball:enter:Gate",
                                                      "Gate:stay:Ball", "Ball:stay:Gate"}));
    for (std::size_t i = enter + 1; i < exit; ++i) {
        EXPECT_EQ(steps[i], (std::vector<std::string>{"Gate:stay:Ball", "Ball:stay:Gate"}))
            << "step " << i;
    }
    EXPECT_EQ(steps[exit], (std::vector<std::string>{"Gate:exit:Ball", "Ball:exit:Gate"}));
    for (std::size_t i = exit + 1; i < steps.size(); ++i) {
        EXPECT_TRUE(steps[i].empty()) << "step " << i;
    }
    // The ball (0.5 m) overlaps the 2 m gate over about 2.5 m of its path: 25 steps.
    EXPECT_NEAR(double(exit - enter), 25.0, 2.0);
}

struct LeaveCase {
    const char* name;
    void (*act)(GameObject& gate, GameObject& ball);
    bool comesBack; // switched off rather than destroyed: switching on enters again
    void (*undo)(GameObject& gate, GameObject& ball);
};

TEST(Trigger, LeavingTheWorldReportsNoExit) {
    const LeaveCase cases[] = {
        {"trigger deactivated", [](GameObject& g, GameObject&) { g.SetActive(false); }, true,
         [](GameObject& g, GameObject&) { g.SetActive(true); }},
        {"trigger destroyed", [](GameObject& g, GameObject&) { g.scene().Destroy(g); }, false,
         nullptr},
        {"trigger collider disabled",
         [](GameObject& g, GameObject&) { g.GetComponent<engine::Collider>()->setEnabled(false); },
         true,
         [](GameObject& g, GameObject&) { g.GetComponent<engine::Collider>()->setEnabled(true); }},
        {"body deactivated", [](GameObject&, GameObject& b) { b.SetActive(false); }, true,
         [](GameObject&, GameObject& b) { b.SetActive(true); }},
        {"body destroyed", [](GameObject&, GameObject& b) { b.scene().Destroy(b); }, false,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        GameObject *gate = nullptr, *ball = nullptr;
        PhysicsScene f([&](engine::Scene& s) {
            gate = &test::StaticBox(s, "Gate", {0, 0, 0}, {2, 2, 2}, true);
            gate->AddComponent<ContactLog>(log);
            ball = &test::BodyBox(s, "Ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1, false);
            ball->AddComponent<ContactLog>(log);
        });
        f.Steps(3);
        ASSERT_EQ(test::Count(log, "Gate:enter:Ball"), 1);
        ASSERT_EQ(test::Count(log, "Gate:stay:Ball"), 3);
        log.clear();

        c.act(*gate, *ball);
        f.Steps(10);
        EXPECT_TRUE(log.empty()) << log.front();
        if (c.comesBack) {
            c.undo(*gate, *ball);
            f.Steps(1);
            EXPECT_EQ(test::Count(log, "Gate:enter:Ball"), 1);
            EXPECT_EQ(test::Count(log, "Ball:enter:Gate"), 1);
        }
        EXPECT_EQ(test::Count(log, "Gate:exit:Ball"), 0);
    }
}

TEST(Trigger, AVolumeThatSwitchesItselfOffOnEntryStillReachesTheOtherSide) {
    struct OneShot : engine::Component {
        void OnTriggerEnter(engine::Collider&) override { gameObject().SetActive(false); }
    };
    std::vector<std::string> log;
    PhysicsScene f([&](engine::Scene& s) {
        auto& gate = test::StaticBox(s, "Gate", {0, 0, 0}, {2, 2, 2}, true);
        gate.AddComponent<OneShot>();
        gate.AddComponent<ContactLog>(log);
        test::BodyBox(s, "Ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1, false)
            .AddComponent<ContactLog>(log);
    });
    f.Steps(5);
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:enter:Gate"}));
}

// A bus-like body with a marker volume on a child: the bay hears about the body and the
// marker (and can tell them by tag), the body's object hears about the bay from both, the
// marker never meets its own body, and static things never meet static volumes.
TEST(Trigger, VolumesOnABodyRideWithItAndReportToTheBody) {
    std::vector<std::string> log;
    std::vector<std::string> tags;
    struct TagLog : engine::Component {
        std::vector<std::string>* tags;
        explicit TagLog(std::vector<std::string>& t) : tags(&t) {}
        void OnTriggerEnter(engine::Collider& other) override {
            tags->push_back(other.gameObject().tag());
        }
    };
    GameObject *bus = nullptr, *marker = nullptr;
    PhysicsScene f([&](engine::Scene& s) {
        auto& bay = test::StaticBox(s, "Bay", {0, 0, -10}, {4, 2, 4}, true);
        bay.AddComponent<ContactLog>(log);
        bay.AddComponent<TagLog>(tags);
        test::StaticBox(s, "Kerb", {0, -0.9f, -10}, {1, 0.2f, 1}); // inside the bay, static
        bus = &test::BodyBox(s, "Bus", {0, 0, 0}, {2, 1, 4}, 1000, false);
        bus->setTag("Player");
        bus->AddComponent<ContactLog>(log);
        marker = &s.CreateObject("Marker", bus);
        marker->setTag("Col1");
        marker->setLocalPosition({0, 0, -1.5f});
        auto& m = marker->AddComponent<engine::BoxCollider>();
        m.size = {1, 0.5f, 0.5f};
        m.isTrigger = true;
        bus->GetComponent<engine::Rigidbody>()->setVelocity({0, 0, -4});
    });
    f.Steps(120); // 9.6 m: the bus and its marker are in the bay
    EXPECT_NEAR(marker->position().z, bus->position().z - 1.5f, 1e-4f);
    EXPECT_EQ(test::Count(log, "Bay:enter:Bus"), 1);
    EXPECT_EQ(test::Count(log, "Bay:enter:Marker"), 1);
    EXPECT_EQ(test::Count(log, "Bus:enter:Bay"), 2); // from its own collider and the marker
    EXPECT_EQ(test::Count(log, "Bay:enter:Kerb"), 0);
    EXPECT_EQ(test::Count(log, "Bus:enter:Marker"), 0);
    EXPECT_EQ(test::Count(log, "Bus:hit:Kerb"), 0); // the bus passes above the kerb
    EXPECT_EQ(tags, (std::vector<std::string>{"Player", "Col1"}));
}
