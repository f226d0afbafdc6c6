// Loading and building courses: the biggest course file read, checked against the road network
// and built into a layout; and every course file of the data folder loaded, the road network
// made once for them, as the game does at start-up.
#include "content/CourseBuilder.h"
#include "content/CourseData.h"
#include "content/DataFiles.h"
#include "content/world/RoadNetwork.h"
#include "content/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

namespace content = brindor::content;

// The mission whose course has the most objects (a route of rings counts each ring).
int BiggestCourse(const std::vector<content::CourseEntry>& all) {
    int best = 0;
    std::size_t most = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto& file = content::CourseFile(content::DataDir(), int(i) + 1);
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        if (!ec && all[i].state == content::CourseEntry::State::Loaded && size > most) {
            most = size;
            best = int(i) + 1;
        }
    }
    return best;
}

void BM_BiggestCourseLoadAndBuild(benchmark::State& state) {
    const auto& world = brindor::world::GameWorldData();
    const brindor::world::RoadNetwork roads(world);
    const content::CourseLoadContext context{world, roads};
    const int mission = BiggestCourse(content::LoadCourses(content::DataDir(), context));
    const auto file = content::CourseFile(content::DataDir(), mission);
    engine::Runtime rt;
    rt.scenes().Register(0, "courses", [](engine::Scene&) {});
    rt.scenes().OpenNow(0);
    std::size_t objects = 0;
    for (auto _ : state) {
        auto loaded = content::LoadCourseFile(file, mission, context);
        engine::GameObject& layout = rt.scene().CreateObject("Layout");
        content::BuildCourse(layout, loaded.value, {});
        objects = rt.scene().objects().size();
        state.PauseTiming();
        rt.scene().Destroy(layout);
        rt.Frame(1.0 / 30);
        state.ResumeTiming();
    }
    state.counters["mission"] = mission;
    state.counters["sceneObjects"] = double(objects);
}
BENCHMARK(BM_BiggestCourseLoadAndBuild)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_AllCoursesLoad(benchmark::State& state) {
    const auto& world = brindor::world::GameWorldData();
    int loaded = 0;
    for (auto _ : state) {
        const brindor::world::RoadNetwork roads(world);
        const auto all = content::LoadCourses(content::DataDir(), {world, roads});
        loaded = 0;
        for (const auto& e : all) {
            loaded += e.state == content::CourseEntry::State::Loaded ? 1 : 0;
        }
    }
    state.counters["courses"] = loaded;
}
BENCHMARK(BM_AllCoursesLoad)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
