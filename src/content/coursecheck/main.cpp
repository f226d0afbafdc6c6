// Reads every course file of a data folder against that folder's world, as the game does at
// start, and prints each mission's kinds or the sentence saying why its file is bad:
//   brindor_course_check [DATA_DIR]      (the game's data folder when none is given)
// Exits 1 when the world or any course is bad, 2 on a wrong command line.
#include "content/CourseData.h"
#include "content/world/DataFolder.h"
#include "content/world/RoadNetwork.h"
#include "content/world/WorldData.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
std::string Joined(const std::vector<std::string>& kinds) {
    std::string s;
    for (const std::string& k : kinds) {
        s += (s.empty() ? "" : ", ") + k;
    }
    return s;
}
} // namespace

int main(int argc, char** argv) {
    using namespace brindor;
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [DATA_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir =
        argc == 2 ? std::filesystem::path(argv[1]) : content::DataDir();
    const world::LoadedWorld loaded = world::LoadWorldData(dir / "world.json");
    if (!loaded.ok()) {
        std::printf("%s\n", loaded.error.c_str());
        return 1;
    }
    const world::RoadNetwork roads(loaded.data);
    const auto courses = content::LoadCourses(dir, {loaded.data, roads});
    int good = 0, bad = 0;
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const content::CourseEntry& e = courses[i];
        if (e.state == content::CourseEntry::State::Loaded) {
            ++good;
            std::printf("mission %zu: %s\n", i + 1, Joined(e.course.Kinds()).c_str());
        } else if (e.state == content::CourseEntry::State::Bad) {
            ++bad;
            std::printf("mission %zu: %s\n", i + 1, e.error.c_str());
        }
    }
    std::printf("%d courses loaded, %d bad, %d missions without one.\n", good, bad,
                int(courses.size()) - good - bad);
    return bad == 0 ? 0 : 1;
}
