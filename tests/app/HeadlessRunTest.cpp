// The game binary end to end: a fresh install run headless leaves the first-run progress on
// disk; a damaged progress file is set aside, not lost.
#include "platform/store/ProgressStore.h"
#include "state/Keys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace keys = brindor::keys;

namespace {

// A folder of its own for each test, deleted with all its contents when the object goes out of
// scope, also when an ASSERT leaves the test early.
struct TempDir {
    fs::path path;
    TempDir() {
        // A writable array is needed, because mkdtemp replaces the X characters in place with the
        // name it chose.
        char tmpl[] = "/tmp/brindor-app-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Runs the game through the shell and returns its exit code. The env text goes in front of the
// program as NAME=value pairs, so it applies to this run only, and both output streams end up in
// one log.
int RunGame(const std::string& args, std::string* output = nullptr, const std::string& env = "") {
    // Tests run in parallel: each run writes its own log.
    char tmpl[] = "/tmp/brindor-app-run-XXXXXX";
    // mkstemp creates the file and so reserves a unique name. Only the name is needed, so the
    // descriptor is closed and the shell writes to the file by path.
    const int fd = mkstemp(tmpl);
    close(fd);
    const std::string log = tmpl;
    const std::string cmd =
        env + " " + std::string(BRINDOR_EXE) + " " + args + " > " + log + " 2>&1";
    const int rc = std::system(cmd.c_str());
    if (output) {
        std::ifstream in(log);
        *output = std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(log);
    // std::system returns a wait status, not the exit code itself: on Linux an exit with 2 arrives
    // as 512, and the macro turns it back into 2.
    return WEXITSTATUS(rc);
}

} // namespace

TEST(HeadlessRun, AFreshInstallReachesTheMenuWithStartingProgress) {
    TempDir dir;
    const fs::path report = dir.path / "report.json";
    // The splash's bar fills in 400 frames, then the main menu opens.
    ASSERT_EQ(RunGame("--headless --frames 410 --report " + report.string() + " --data-dir " +
                      dir.path.string()),
              0);
    std::ifstream in(report);
    const std::string json(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(json.find("\"sceneName\": \"MainMenu\""), std::string::npos) << json;
    engine::ProgressStore store(dir.path / "progress.db");
    EXPECT_EQ(store.GetInt(keys::CASH), 1000);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::FUEL), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::HEALTH), 1.0f);
    EXPECT_EQ(store.GetInt(keys::MissionCompleteKey(49)), 1);
    EXPECT_EQ(store.GetInt(keys::FirstTime), 1);
    EXPECT_FALSE(store.GetString(keys::DailyBonus).empty());
}

TEST(HeadlessRun, ADamagedProgressFileIsSetAsideWithANotice) {
    TempDir dir;
    {
        std::ofstream bad(dir.path / "progress.db");
        bad << "this is not a database, it is a shopping list";
    }
    std::string out;
    // Long enough for the main menu, which writes the starting cash.
    ASSERT_EQ(RunGame("--headless --frames 410 --data-dir " + dir.path.string(), &out), 0);
    EXPECT_NE(out.find(std::string(engine::ProgressStore::kSetAsideNotice)), std::string::npos)
        << out;
    int setAside = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        setAside += e.path().filename().string().rfind("progress.db.corrupt", 0) == 0;
    }
    EXPECT_EQ(setAside, 1);
    engine::ProgressStore fresh(dir.path / "progress.db");
    EXPECT_EQ(fresh.GetInt(keys::CASH), 1000);
}

TEST(HeadlessRun, BadCommandLinesExitWithASentence) {
    std::string out;
    EXPECT_EQ(RunGame("--frames lots", &out), 2);
    EXPECT_NE(out.find("--frames needs a whole number"), std::string::npos) << out;
}

// The files of --replay, --record and --report are checked before the run starts: a folder, a
// device, a missing folder or a pipe is refused at once with a sentence, and nothing runs.
TEST(HeadlessRun, ReplayRecordAndReportPathsAreCheckedUpFront) {
    TempDir dir;
    const std::string pipe = (dir.path / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string data = " --data-dir " + dir.path.string();
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"--replay " + dir.path.string(), "is a folder"},
        {"--replay " + pipe, "is a pipe"},
        {"--replay /dev/zero", "is a device"},
        {"--replay /nonexistent/run.txt", "there is no such file"},
        {"--record /nonexistent/folder/run.txt", "--record needs a file it can write"},
        {"--record " + dir.path.string(), "is a folder, so nothing can be written there"},
        {"--report /nonexistent/folder/report.json", "does not exist"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(RunGame("--headless --frames 5 " + c.args + data, &out), 2) << c.args;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.args << ": " << out;
        EXPECT_EQ(out.find("ran "), std::string::npos) << "nothing ran";
    }
}

// Ninety frames must outlast the push delay, and also leave time for a second start to show up if
// there were one.
TEST(HeadlessRun, TheAdManagerOutlivesTheSplashAndStartsPushOnce) {
    // From the splash, and from a direct mission start that skips it.
    for (const char* start : {"", "--level 3 "}) {
        TempDir dir;
        std::string out;
        ASSERT_EQ(RunGame(std::string("--headless --verbose --frames 90 ") + start + "--data-dir " +
                              dir.path.string(),
                          &out),
                  0);
        const auto first = out.find("OnPushInit");
        EXPECT_NE(first, std::string::npos) << start << out;
        // The search resumes one character past the first hit. If there was no hit at all, npos +
        // 1 wraps to 0 and the whole text is searched again, which finds nothing, so only the
        // check above fails.
        EXPECT_EQ(out.find("OnPushInit", first + 1), std::string::npos) << "push starts once";
    }
}

TEST(WindowedRun, TheProvingGroundDrawsIntoAScreenshot) {
    TempDir dir;
    const fs::path shot = dir.path / "proving-ground.png";
    // The offscreen driver needs no display; Mesa's own teardown leak is not ours to chase.
    std::string out;
    const int rc = RunGame("--scene proving-ground --frames 20 --screenshot " + shot.string() +
                               " --data-dir " + dir.path.string(),
                           &out, "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(rc, 0) << out;
    // Has to stop the test, because file_size throws when the file doesn't exist.
    ASSERT_TRUE(fs::exists(shot)) << out;
    EXPECT_GT(fs::file_size(shot), 10'000u) << "a drawn scene, not an empty picture";
}

// Both lines are refused with exit code 2, the same code as for a line that can't be parsed.
TEST(WindowedRun, AScreenshotWithoutAWindowIsRefusedWithAReason) {
    std::string out;
    EXPECT_EQ(RunGame("--headless --screenshot /tmp/never.png", &out), 2);
    EXPECT_NE(out.find("A screenshot needs a window"), std::string::npos) << out;
    EXPECT_EQ(RunGame("--headless --scene nowhere", &out), 2);
    EXPECT_NE(out.find("There is no scene called nowhere"), std::string::npos) << out;
}
