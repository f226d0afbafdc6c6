// The level set-up of the gameplay scene, through the frame loop with real physics: which bus
// comes out where, facing which way, which layout is on, the caution behaviour, the objective
// spoken once per load and the countdown held until the engine starts.
#include "GameplayRun.h"
#include "content/GameplayScene.h"
#include "content/world/GarageBuses.h"
#include "mission/MissionTable.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/minimap/Minimap.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using brindor::General;
using test::GameplayRun;
namespace keys = brindor::keys;

namespace {

int ActiveLayouts(brindor::GamePlayScript& setUp) {
    int on = 0;
    for (auto* layout : setUp.L) {
        on += layout && layout->activeSelf();
    }
    return on;
}

} // namespace

struct SpawnCase {
    std::optional<int> level;
    int selected;
    int model; // -1: no bus
    int point;
    float heading;
    const char* caution;
    float countdown;
};

const SpawnCase kSpawnCases[] = {
    {1, 2, 2, 0, 0, "", 150},
    {4, 2, 5, 3, 180, "", 290}, // cargo: always the cargo bus
    {20, 1, 5, 3, 0, "", 300},  // same point, not turned
    {36, 0, 5, 3, 180, "", 300},
    {3, 4, 4, 2, 0, "LevelThreeBusScript", 290},
    {7, 3, 3, 6, 0, "LevelSevenBusScript", 410},
    {10, 1, 1, 9, 0, "LevelTenBusScript", 550},
    {14, 0, 0, 13, 180, "LevelFourteenBusScript", 500},
    {13, 5, 5, 12, 180, "", 120}, // the mission manager gives mission 13 120 s at its start
    {22, 3, 3, 21, 172.51f, "", 240},
    {51, 2, -1, 0, 0, "", 0},
    {std::nullopt, 2, -1, 0, 0, "", 0}, // never chosen: reads 0
};

// Shown by mission number in a failing test's name.
void PrintTo(const SpawnCase& c, std::ostream* out) {
    *out << "mission " << c.level.value_or(0);
}

// One test per mission, so that they run side by side (each builds the whole world).
class SpawnTest : public testing::TestWithParam<SpawnCase> {};

TEST_P(SpawnTest, SpawnsTheMissionsBusAtItsPointFacingItsHeading) {
    const SpawnCase& c = GetParam();
    GameplayRun run(c.level, c.selected);
    auto& setUp = run.setUp();
    const int mission = c.level.value_or(0);
    const bool played = c.model >= 0;

    EXPECT_EQ(setUp.ActiveLayoutMission(), played ? mission : 0);
    EXPECT_EQ(ActiveLayouts(setUp), played ? 1 : 0);
    ASSERT_EQ(run.buses().size(), played ? 1u : 0u);
    EXPECT_TRUE(run.general().gamePlay) << "the countdown is halted in every case";
    if (!played) {
        EXPECT_EQ(setUp.vehicleCameraController->target(), nullptr);
        run.Seconds(2);
        EXPECT_TRUE(run.spoken.empty());
        EXPECT_EQ(run.general().gamePlayTimer, 0.0f);
        return;
    }

    const auto row = brindor::FindMission(mission);
    EXPECT_EQ(run.general().gamePlayTimer, row->countdown) << "what the set-up writes";
    engine::GameObject& bus = *run.bus();
    EXPECT_STREQ(bus.GetComponent<engine::BusVehicle>()->profile.name,
                 brindor::world::GarageBusProfiles()[std::size_t(c.model)].name);
    const glm::vec3 start = setUp.BusSpawnPoint[std::size_t(c.point)]->position();
    EXPECT_NEAR(bus.position().x, start.x, 1e-3f);
    EXPECT_NEAR(bus.position().z, start.z, 1e-3f);
    const glm::vec3 facing = engine::Heading(c.heading) * glm::vec3(0, 0, -1);
    EXPECT_GT(glm::dot(bus.forward(), facing), 0.99999f);
    EXPECT_EQ(test::CautionBehaviourOf(bus), c.caution);
    EXPECT_EQ(setUp.vehicleCameraController->target(), &bus);
    EXPECT_EQ(setUp.miniMap->target(), &bus);
    EXPECT_EQ(setUp.busViews.reverse->GetComponent<engine::ChaseCamera>()->target(), &bus);

    // Stands where it was put, with the briefing up and the engine not started.
    run.Seconds(3);
    const std::string objective(brindor::ObjectiveText(row->objective));
    EXPECT_EQ(run.general().ObjectiveText->text, objective);
    ASSERT_EQ(run.spoken.size(), 1u);
    EXPECT_EQ(run.spoken[0], objective);
    EXPECT_EQ(run.general().gamePlayTimer, c.countdown) << "held until the engine starts";
    EXPECT_NEAR(run.bus()->position().x, start.x, 0.05f);
    EXPECT_NEAR(run.bus()->position().z, start.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(LevelSetUp, SpawnTest, testing::ValuesIn(kSpawnCases));

TEST(LevelSetUp, TheObjectiveIsSpokenOncePerLoad) {
    GameplayRun run(5);
    run.Seconds(2);
    const std::string objective(brindor::ObjectiveText(5));
    EXPECT_EQ(run.spoken, std::vector<std::string>{objective});
    EXPECT_TRUE(brindor::SoundManager::Instance()->_objectiveAlreadyPlayed);

    run.Reload(); // a restart: a new scene load speaks it again, once
    run.Seconds(2);
    EXPECT_EQ(run.spoken, (std::vector<std::string>{objective, objective}));
    EXPECT_EQ(run.buses().size(), 1u);
}

TEST(LevelSetUp, TheCountdownRunsOnlyOnceTheEngineStarts) {
    GameplayRun run(1);
    run.Seconds(4);
    EXPECT_EQ(run.general().gamePlayTimer, 150.0f);
    run.general().ContinueButton();
    run.Seconds(2);
    EXPECT_EQ(run.general().gamePlayTimer, 150.0f) << "reading the objective is not driving";
    run.general().IgnitionOnButton();
    run.Seconds(2);
    EXPECT_NEAR(run.general().gamePlayTimer, 148.0f, 0.1f);
}

// A stored garage choice outside 0-5 would index past the bus models: the first bus comes
// out, and the log says why. The cargo missions take the cargo bus whatever is stored.
TEST(LevelSetUp, AGarageChoiceOutsideTheGarageSpawnsTheFirstBus) {
    struct Case {
        int level;
        int stored;
        int model;
        bool logged;
    };
    for (const Case c : {Case{2, 6, 0, true}, Case{2, 9, 0, true}, Case{30, -1, 0, true},
                         Case{4, 9, 5, false}, Case{2, 5, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "mission " << c.level << ", stored " << c.stored);
        GameplayRun run(c.level, c.stored);
        ASSERT_NE(run.bus(), nullptr);
        EXPECT_STREQ(run.bus()->GetComponent<engine::BusVehicle>()->profile.name,
                     brindor::world::GarageBusProfiles()[std::size_t(c.model)].name);
        const std::string line = "SELECTEDBUS " + std::to_string(c.stored) +
                                 " is not a garage bus (0-5): bus 0 is spawned instead";
        EXPECT_EQ(run.log.Contains(line), c.logged);
    }
}
