// The course loader on any text, read against the shipped world as the game reads a mission's
// course: it loads or gives a sentence, never a crash, an exception or a hang; and a course
// that loads stays within the map (every place inside it, every size no larger than it).
#include "content/CourseData.h"
#include "content/CourseDescs.h"
#include "content/world/RoadNetwork.h"
#include "content/world/WorldData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace brindor;

// The order of the members matters: they are initialised as declared, and roads is built from
// data, which must already be filled.
struct ShippedWorld {
    world::WorldData data;
    world::RoadNetwork roads{data};
};

const ShippedWorld& World() {
    // Loaded on the first input and shared by all later ones, so parsing the world is paid for
    // once. The object is never deleted; the static pointer keeps it reachable until the process
    // ends.
    static const ShippedWorld* world = [] {
        auto loaded = world::LoadWorldData(BRINDOR_FUZZ_DATA "/world.json");
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            std::abort();
        }
        auto* w = new ShippedWorld{std::move(loaded.data)};
        return w;
    }();
    return *world;
}

// The mission the text says it is, so that a real course file reads past that check.
int StatedMission(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object, so it falls
    // through to mission 1.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("mission") && json["mission"].is_number_integer()) {
        // Read wide and range-checked before narrowing: 4294967303 cut to an int would pass as 7,
        // but here it gives 1. A stated 7 gives 7, and 51 gives 1.
        const auto m = json["mission"].get<long long>();
        if (m >= 1 && m <= 50) {
            return static_cast<int>(m);
        }
    }
    return 1;
}

// Lane places stand up to a road's half width and a "side" of 30 m off its centreline.
constexpr float kRoadside = 60;

void CheckPlace(const content::CoursePlace& p, float map) {
    // The map is centred on the origin, so a place may lie half its size plus the roadside from
    // the centre on each axis: for a size of 1000, up to 560.
    const float half = 0.5f * map + kRoadside;
    // The finite tests are needed beside the range tests, since a NaN compares false with any
    // bound and would slip through. Height is not checked.
    if (!std::isfinite(p.at.x) || !std::isfinite(p.at.z) || !std::isfinite(p.heading) ||
        std::abs(p.at.x) > half || std::abs(p.at.z) > half) {
        std::fprintf(stderr, "a loaded place lies off the map: (%g, %g) heading %g\n",
                     double(p.at.x), double(p.at.z), double(p.heading));
        std::abort();
    }
}

void CheckSize(glm::vec2 s, float map) {
    // Written as a negated "all hold" so that a NaN, which fails every comparison, aborts too. A
    // side equal to the map passes; zero does not.
    if (!(s.x > 0 && s.y > 0 && s.x <= map && s.y <= map)) {
        std::fprintf(stderr, "a loaded size is not within the map: %g by %g\n", double(s.x),
                     double(s.y));
        std::abort();
    }
}

void CheckLine(const std::vector<glm::vec2>& line, float map) {
    for (const glm::vec2 p : line) {
        // Line points are flat, their y being the world's z. The heading of 0 only fills the
        // field, so just the position is tested.
        CheckPlace({{p.x, 0, p.y}, 0}, map);
    }
}

void CheckObject(const content::CourseObject& o, float map) {
    using namespace content;
    // The pointer form of any_cast gives null on another type instead of throwing, so the chain
    // tries each type until one matches. A type with no branch here passes unchecked, so a new
    // description with places needs its own.
    if (const auto* s = std::any_cast<StandDesc>(&o.desc)) {
        CheckPlace(s->place, map);
        CheckSize(s->size, map);
    } else if (const auto* b = std::any_cast<BayDesc>(&o.desc)) {
        CheckPlace(b->place, map);
        CheckSize(b->size, map);
    } else if (const auto* w = std::any_cast<WaypointDesc>(&o.desc)) {
        CheckPlace(w->place, map);
        CheckSize(w->size, map);
    } else if (const auto* r = std::any_cast<RingsDesc>(&o.desc)) {
        for (const CoursePlace& p : r->rings) {
            CheckPlace(p, map);
        }
    } else if (const auto* st = std::any_cast<StopDesc>(&o.desc)) {
        CheckPlace({st->at.pickUp, st->at.pickUpHeading}, map);
        CheckPlace({st->at.destination, st->at.destinationHeading}, map);
        for (const CoursePlace& p : st->via) {
            CheckPlace(p, map);
        }
    } else if (const auto* c = std::any_cast<CargoDesc>(&o.desc)) {
        CheckPlace({c->loading, c->loadingHeading}, map);
        CheckPlace({c->dropOff, c->dropOffHeading}, map);
        CheckSize(c->bay, map);
    } else if (const auto* bar = std::any_cast<BarrierDesc>(&o.desc)) {
        CheckPlace(bar->place, map);
        // The other bus is optional; its line is checked only when the barrier has one.
        if (bar->otherBus) {
            CheckLine(bar->otherBus->line, map);
        }
    } else if (const auto* t = std::any_cast<TrafficDesc>(&o.desc)) {
        CheckLine(t->line, map);
    } else if (const auto* v = std::any_cast<ViewGatesDesc>(&o.desc)) {
        CheckPlace(v->one, map);
        CheckPlace(v->two, map);
    } else if (const auto* sky = std::any_cast<SkyDesc>(&o.desc)) {
        for (const CoursePlace& p : sky->gates) {
            CheckPlace(p, map);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ShippedWorld& world = World();
    // Built with an explicit length, so zero bytes inside the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto course = content::ParseCourse(text, "courses/mission.json", StatedMission(text),
                                             {world.data, world.roads});
    if (course.ok()) {
        for (const content::CourseObject& o : course.value.objects) {
            // Parsing without an error is not enough: each object must also pass its bounds, and a
            // failed check aborts, which the fuzzer records as a crash.
            CheckObject(o, world.data.size);
        }
    } else if (course.error.empty() || course.error.size() > 2000) {
        std::fprintf(stderr, "a refusal with no sentence or an overlong one (%zu characters)\n",
                     course.error.size());
        std::abort();
    }
    return 0;
}
