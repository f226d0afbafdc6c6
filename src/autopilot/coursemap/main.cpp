// brindor_course_map [out.png]: the whole map seen from above (water, districts, roads) with
// every mission's course drawn on it from the data files: the way along the roads from the
// mission's start through its targets in driving order (as the autopilot plans it; a straight
// line where no road leads), rings as rings, stands and bays as squares, each course in its
// own colour and numbered at its start.
#include "autopilot/RoutePlanner.h"
#include "autopilot/SceneReading.h"
#include "bus/ArrowManager.h"
#include "content/CourseBuilder.h"
#include "content/CourseData.h"
#include "content/GameData.h"
#include "content/world/RoadNetwork.h"
#include "content/world/World.h"
#include "mission/MissionTable.h"
#include "mission/RouteTarget.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using brindor::world::RoadNetwork;
using brindor::world::WorldData;

// The 2 m holds for a world 3000 m wide; Pixel divides by the world's real size, so a 6000 m world
// gives 4 m a pixel while widths and radii given in pixels stay as they are.
constexpr int kSize = 1500; // pixels a side: 2 m a pixel

// All drawing takes pixel coordinates, so places in the world go through Pixel first. What is
// drawn later covers what was there.
struct Canvas {
    engine::Image image{kSize, kSize};
    float worldSize = 3000;

    // The world's origin lies in the middle of the image: with a size of 3000, (-1500, 600)
    // becomes (0, 1050). Places outside the world give pixels outside the image, which Dot and Box
    // leave out.
    glm::vec2 Pixel(glm::vec2 world) const { return (world / worldSize + 0.5f) * float(kSize); }
    void Dot(glm::vec2 p, float radius, glm::u8vec4 c) {
        const int r = int(std::ceil(radius));
        for (int y = int(p.y) - r; y <= int(p.y) + r; ++y) {
            for (int x = int(p.x) - r; x <= int(p.x) + r; ++x) {
                if (x >= 0 && y >= 0 && x < kSize && y < kSize &&
                    glm::distance(glm::vec2(x, y), p) <= radius) {
                    image.set(x, y, c);
                }
            }
        }
    }
    // Stamps dots at most a pixel apart. At least one step keeps the division sound when both ends
    // coincide. With a fractional length the last dot stops short of `b` by less than a pixel,
    // which the dot's own radius covers.
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::u8vec4 c) {
        const float steps = std::max(1.0f, glm::distance(a, b));
        for (float i = 0; i <= steps; i += 1) {
            Dot(a + (b - a) * (i / steps), 0.5f * width, c);
        }
    }
    // `lo` is included and `hi` is not, so boxes that share an edge do not overlap. The bounds are
    // cut to the image before the loops.
    void Box(glm::vec2 lo, glm::vec2 hi, glm::u8vec4 c) {
        for (int y = std::max(0, int(lo.y)); y < std::min(kSize, int(hi.y)); ++y) {
            for (int x = std::max(0, int(lo.x)); x < std::min(kSize, int(hi.x)); ++x) {
                image.set(x, y, c);
            }
        }
    }
    // Digits from a 3 x 5 grid of blocks, `scale` pixels a block.
    void Number(glm::vec2 at, int n, int scale, glm::u8vec4 c) {
        static const char* glyphs[10] = {"111101101101111", "010110010010111", "111001111100111",
                                         "111001111001111", "101101111001001", "111100111001111",
                                         "111100111101111", "111001001001001", "111101111101111",
                                         "111101111001111"};
        const std::string text = std::to_string(n);
        for (std::size_t d = 0; d < text.size(); ++d) {
            // Only digits have a glyph, so `n` must not be negative.
            const char* g = glyphs[text[d] - '0'];
            for (int i = 0; i < 15; ++i) {
                if (g[i] == '1') {
                    // Each glyph is read row by row, three blocks to a row: i = 7 is column 1, row
                    // 2, the middle block. A digit takes four blocks across, the fourth being the
                    // gap, so at scale 3 the second digit starts 12 pixels on.
                    const glm::vec2 lo =
                        at + glm::vec2(float(int(d) * 4 + i % 3), float(i / 3)) * float(scale);
                    Box(lo, lo + glm::vec2(float(scale)), c);
                }
            }
        }
    }
    // A number on a pale card, so it reads over the lines and the roads.
    void Label(glm::vec2 at, int n, int scale, glm::u8vec4 c) {
        // The last digit needs no gap after it: 12 is 2 * 4 - 1 = 7 blocks, 21 pixels at scale 3.
        // With the 2 pixel border the card is 25 by 19.
        const float width = float(std::to_string(n).size() * 4 - 1) * float(scale);
        Box(at - glm::vec2(2), at + glm::vec2(width + 2, 5.0f * float(scale) + 2),
            {250, 250, 245, 255});
        Number(at, n, scale, c);
    }
};

glm::u8vec4 CourseColour(int i) {
    static const glm::u8vec4 colours[] = {
        {230, 25, 75, 255},  {60, 180, 75, 255},   {255, 160, 0, 255},  {0, 130, 200, 255},
        {245, 130, 48, 255}, {145, 30, 180, 255},  {70, 200, 220, 255}, {240, 50, 230, 255},
        {160, 200, 30, 255}, {200, 120, 120, 255}, {0, 128, 128, 255},  {170, 110, 40, 255},
        {128, 0, 0, 255},    {90, 90, 200, 255},   {128, 128, 0, 255},  {0, 0, 128, 255}};
    return colours[i % 16];
}

// The drive from `from` to `to` along the roads, as points on the ground; straight across
// where the planner finds no way.
std::vector<glm::vec2> Drive(const RoadNetwork& roads, brindor::autopilot::Pose from,
                             brindor::autopilot::Pose to) {
    const auto route = brindor::autopilot::PlanRoute(roads, from, to);
    // A goal that is not beyond the start along the line would leave a single point and so nothing
    // to draw. Either way out of here returns at least two points.
    if (!route.ok() || route.goalAlong <= route.startAlong) {
        return {from.at, to.at};
    }
    std::vector<glm::vec2> points;
    // Stops before the goal, which is added exactly below: from 10 to 21 the points are at 10, 14,
    // 18 and 21.
    for (float s = route.startAlong; s < route.goalAlong; s += 4) {
        points.push_back(route.line.PointAt(s));
    }
    points.push_back(route.line.PointAt(route.goalAlong));
    return points;
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "course-map.png";
    const WorldData& world = brindor::world::GameWorldData();
    const RoadNetwork roads(world);
    const auto courses = brindor::content::LoadCourses(brindor::content::DataDir(), {world, roads});

    Canvas canvas;
    // Has to be set before the first call to Pixel, which scales by it.
    canvas.worldSize = world.size;
    canvas.Box({0, 0}, {kSize, kSize}, {214, 222, 200, 255});
    for (const auto& d : world.districts) {
        // Other kinds get an alpha of 0, which means no tint, and the ground colour stays.
        const glm::u8vec4 tint = d.kind == "city"      ? glm::u8vec4{205, 200, 195, 255}
                                 : d.kind == "airport" ? glm::u8vec4{200, 205, 215, 255}
                                 : d.kind == "port"    ? glm::u8vec4{195, 195, 190, 255}
                                                       : glm::u8vec4{0, 0, 0, 0};
        if (tint.a) {
            canvas.Box(canvas.Pixel(d.min), canvas.Pixel(d.max), tint);
        }
    }
    // Water goes over the districts and the roads over the water, so a road that crosses it stays
    // visible.
    for (const auto& w : world.water) {
        canvas.Box(canvas.Pixel(w.min), canvas.Pixel(w.max), {120, 170, 220, 255});
    }
    for (const auto& e : roads.edges()) {
        // At least 2 pixels, a dot radius of 1: a radius of 0.5 centred between four pixels is
        // 0.71 from each and would paint none of them.
        const float width = std::max(2.0f, 2 * e.drivingHalf / world.size * float(kSize));
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            canvas.Line(canvas.Pixel(e.line[i]), canvas.Pixel(e.line[i + 1]), width,
                        {110, 110, 115, 255});
        }
    }

    // Each course built into a scene of its own, read back from what the builders made.
    int drawn = 0;
    std::vector<glm::vec2> starts; // in pixels, one a course drawn, and its mission
    std::vector<int> startMissions;
    for (std::size_t m = 0; m < courses.size(); ++m) {
        const auto& entry = courses[m];
        // A course that is not loaded is left out without ending the run; only a bad one is
        // reported.
        if (entry.state != brindor::content::CourseEntry::State::Loaded) {
            if (entry.state == brindor::content::CourseEntry::State::Bad) {
                std::fprintf(stderr, "%s\n", entry.error.c_str());
            }
            continue;
        }
        // The number comes from the place in the list, not from the count drawn, so a skipped
        // course does not renumber those after it.
        const int mission = int(m) + 1;
        const auto row = brindor::FindMission(mission);
        const auto& spawn = world.spawnPoints[std::size_t(row->spawnPoint)];
        const auto& e = roads.edges()[std::size_t(roads.EdgeIndex(spawn.edge))];
        const bool forward = spawn.toward == e.desc.to;
        // Driving against the edge's own direction swaps left and right, so the offset changes
        // sign.
        const float lane = forward ? e.LaneOffset(spawn.lane) : -e.LaneOffset(spawn.lane);
        const glm::vec2 start = e.Offset(spawn.t * e.length, lane);
        // The heading is taken between points 1 m before and 1 m after the start, in the same
        // lane. At an end of the edge the clamp leaves one side only.
        const glm::vec2 ahead = e.Offset(std::min(spawn.t * e.length + 1, e.length), lane) -
                                e.Offset(std::max(spawn.t * e.length - 1, 0.0f), lane);
        // An edge too short to give a heading would make normalize divide by zero, so a fixed one
        // is used.
        const glm::vec2 startFacing = glm::length(ahead) > 1e-4f
                                          ? glm::normalize(forward ? ahead : -ahead)
                                          : glm::vec2(0, -1);

        engine::Runtime rt;
        struct Target {
            glm::vec2 at, facing;
            brindor::RouteTarget::Kind kind;
            bool reverse;
        };
        std::vector<Target> targets;
        // The builder fills `targets` by reference, so the scene must be opened before the loops
        // below read it.
        rt.scenes().Register(0, "course", [&](engine::Scene& s) {
            engine::GameObject& layout = s.CreateObject("Layout");
            brindor::content::BuildCourse(layout, entry.course, {});
            for (engine::GameObject* t : layout.GetComponent<brindor::ArrowManager>()->allTargets) {
                const auto* target = t->GetComponent<brindor::RouteTarget>();
                targets.push_back({brindor::autopilot::GroundOf(*t),
                                   brindor::autopilot::FacingOf(*t), target->kind,
                                   target->reverse});
            }
        });
        rt.scenes().OpenNow(0);

        // The colour index counts drawn courses, as `starts` does, so the label finds the same
        // colour by its position there.
        const glm::u8vec4 colour = CourseColour(drawn++);
        // A bay taken in reverse is driven into backwards: the way there faces out of it.
        brindor::autopilot::Pose from{start, startFacing};
        for (const Target& t : targets) {
            const brindor::autopilot::Pose to{t.at, t.reverse ? -t.facing : t.facing};
            const std::vector<glm::vec2> way = Drive(roads, from, to);
            for (std::size_t i = 0; i + 1 < way.size(); ++i) {
                canvas.Line(canvas.Pixel(way[i]), canvas.Pixel(way[i + 1]), 2.5f, colour);
            }
            // The next leg leaves the way the target faces, even after reversing: a bay facing (0,
            // 1) is approached heading (0, -1) and left heading (0, 1).
            from = {t.at, t.facing};
        }
        // A second pass, so that the course's own lines do not run over its marks.
        for (const Target& t : targets) {
            const glm::vec2 p = canvas.Pixel(t.at);
            const auto kind = t.kind;
            using Kind = brindor::RouteTarget::Kind;
            if (kind == Kind::Ring) {
                canvas.Dot(p, 5, colour);
                // Leaves a coloured band 2.5 pixels wide around a white middle.
                canvas.Dot(p, 2.5f, {255, 255, 255, 255});
            } else if (kind == Kind::Stand || kind == Kind::Bay) {
                // The dark square is 12 pixels wide and the coloured one 8, which leaves a 2 pixel
                // border.
                canvas.Box(p - glm::vec2(6), p + glm::vec2(6), {20, 20, 20, 255});
                canvas.Box(p - glm::vec2(4), p + glm::vec2(4), colour);
            } else {
                canvas.Dot(p, 2.5f, colour);
            }
        }
        canvas.Dot(canvas.Pixel(start), 4, {20, 20, 20, 255});
        starts.push_back(canvas.Pixel(start));
        startMissions.push_back(mission);
    }
    // The numbers last, over every line; missions that start at the same place are listed one
    // under another.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Counts the earlier starts within 12 pixels. Three at one place get 0, 1 and 2, and so
        // offsets of -14, 5 and 24: steps of 19, the height of a card.
        int below = 0;
        for (std::size_t j = 0; j < i; ++j) {
            below += glm::distance(starts[i], starts[j]) < 12 ? 1 : 0;
        }
        canvas.Label(starts[i] + glm::vec2(6, -14 + 19 * below), startMissions[i], 3,
                     CourseColour(int(i)));
    }
    std::string error;
    if (!engine::WritePng(canvas.image, out, &error)) {
        std::fprintf(stderr, "The map could not be written: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d courses drawn on %s\n", drawn, out.c_str());
    return 0;
}
