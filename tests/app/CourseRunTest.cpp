// Missions with a course of their own are won through the game binary by the autopilot on the
// real bus and world: a player's inputs only, within the mission's countdown, and without a
// single hit where the objective asks for none. One or more of each family of course, the
// shorter ones (a run under the sanitizers takes 20-60 s); `scripts/missions --check` with the
// course missions' numbers plays every course the same way on a release build.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

nlohmann::json PlayWithAutopilot(int mission) {
    char tmpl[] = "/tmp/brindor-course-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const std::string cmd = std::string(BRINDOR_EXE) + " --headless --level " +
                            std::to_string(mission) + " --bus 0 --autopilot --frames 30000" +
                            " --report " + (dir / "report.json").string() + " --data-dir " +
                            dir.string() + " > " + (dir / "log").string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    nlohmann::json report;
    if (std::ifstream in(dir / "report.json"); in && WEXITSTATUS(rc) == 0) {
        report = nlohmann::json::parse(in, nullptr, false);
    }
    fs::remove_all(dir);
    return report;
}

// The missions whose objective says the bus must touch nothing.
const std::set<int> kNoCollision = {9, 11, 15, 17, 25, 27, 29, 31, 37, 41, 43, 47};

class CourseRun : public testing::TestWithParam<int> {};

TEST_P(CourseRun, TheAutopilotWinsTheMissionsOwnCourse) {
    const int mission = GetParam();
    const nlohmann::json r = PlayWithAutopilot(mission);
    ASSERT_TRUE(r.is_object()) << "the run did not end with a report";
    EXPECT_EQ(r["courseKind"], "course");
    EXPECT_EQ(r["outcome"], "complete") << r["failReason"] << r["autopilot"].dump();
    EXPECT_EQ(r["autopilot"]["gaveUp"], "");
    EXPECT_GT(r["countdownLeft"].get<double>(), 0);
    if (kNoCollision.count(mission)) {
        EXPECT_EQ(r["autopilot"]["hits"], 0);
        EXPECT_EQ(r["health"], 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseRun,
                         testing::Values(1, 2, 8, 9, 13, 17, 18, 21, 24, 25, 29, 33, 40, 43, 45),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Mission" + std::to_string(info.param);
                         });

} // namespace
