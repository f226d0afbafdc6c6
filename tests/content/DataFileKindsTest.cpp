// Every data file's loader refuses what is not a readable JSON file of a sane size with a
// sentence naming the file, and never blocks, runs out of memory or throws: a folder, a pipe,
// an oversized file, a number too big for any type, a missing file.
#include "content/CourseData.h"
#include "content/DataFiles.h"
#include "content/menu/MenuData.h"
#include "content/world/JsonFields.h"
#include "content/world/World.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        char tmpl[] = "/tmp/brindor-datakinds-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
};

// What a loader said about a file: its error sentence, empty when it loaded.
using Loader = std::function<std::string(const fs::path&)>;

} // namespace

TEST(DataFileKinds, EveryLoaderRefusesWhatIsNotAReadableFileWithASentence) {
    const auto shipped = brindor::world::LoadWorldData(fs::path(SHIPPED_DATA) / "world.json");
    ASSERT_TRUE(shipped.error.empty()) << shipped.error;
    const brindor::world::RoadNetwork roads(shipped.data);
    const std::pair<const char*, Loader> loaders[] = {
        {"score.json", [](const fs::path& f) { return brindor::content::LoadScoreTable(f).error; }},
        {"world.json", [](const fs::path& f) { return brindor::world::LoadWorldData(f).error; }},
        {"tips.json", [](const fs::path& f) { return brindor::content::LoadTips(f).error; }},
        {"buses.json", [](const fs::path& f) { return brindor::content::LoadBusRecords(f).error; }},
        {"level_selection.json",
         [](const fs::path& f) { return brindor::content::LoadLevelSelection(f).error; }},
        {"mission05.json",
         [&](const fs::path& f) {
             return brindor::content::LoadCourseFile(f, 5, {shipped.data, roads}).error;
         }},
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "there is no such file"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is a folder"},
        {"a pipe", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }, "is a pipe"},
        {"too large",
         [](const fs::path& f) {
             std::ofstream out(f);
             out << "{\"x\": \"" << std::string(brindor::content::kMaxDataFileBytes, 'a') << "\"}";
         },
         "is larger than 8 MB"},
        {"a number too big for any type",
         [](const fs::path& f) { std::ofstream(f) << "{\n  \"Score\": [1e400]\n}"; },
         "line 2: the number 1e400 is too large"},
        {"empty", [](const fs::path& f) { std::ofstream{f}; }, "not valid JSON"},
    };
    for (const auto& [name, load] : loaders) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << ", " << c.what);
            TempDir dir;
            const fs::path file = dir.path / name;
            c.make(file);
            const std::string error = load(file);
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_LT(error.size(), 400u) << "one sentence";
        }
    }
}

// Places and sizes stay within the largest world there can be: a node a thousand kilometres
// out is refused with the field's name, not built.
TEST(DataFileKinds, PlacesAndSizesBeyondTheLargestWorldAreRefused) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"at": [1e6, 0]})",
         "field \"at\": must be two numbers [x, z] in metres, each from -20000 to 20000"},
        {R"({"at": [0, -20001]})", "from -20000 to 20000"},
        {R"({"size": [10, 1e7, 5]})", "at most 20000"},
        {R"({"path": [[0, 0], [5e5, 3]]})", "a list of points [x, z]"},
    };
    for (const auto& c : cases) {
        const nlohmann::json value = nlohmann::json::parse(c.json);
        brindor::world::FieldReader r(value, "world.json", "node \"N1\" (nodes[0])");
        r.Point("at", {});
        r.Size("size", {});
        r.Points("path");
        EXPECT_FALSE(r.ok()) << c.json;
        EXPECT_NE(r.error().find("world.json: node \"N1\" (nodes[0])"), std::string::npos);
        EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
    }
    const nlohmann::json inside =
        nlohmann::json::parse(R"({"at": [-1500, 1500], "size": [20, 8, 40]})");
    brindor::world::FieldReader ok(inside, "world.json", "node");
    EXPECT_EQ(ok.Point("at", {}), glm::vec2(-1500, 1500));
    EXPECT_EQ(ok.Size("size", {}), glm::vec3(20, 8, 40));
    EXPECT_TRUE(ok.ok()) << ok.error();
}
