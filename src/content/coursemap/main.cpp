// brindor_course_map [out.png]: the whole map seen from above (water, districts, roads) with
// every mission's course drawn on it from the data files: a line from the mission's start
// through its targets in driving order, rings as rings, stands and bays as squares, each
// course in its own colour and numbered at its start.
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

namespace {

using brindor::world::RoadNetwork;
using brindor::world::WorldData;

constexpr int kSize = 1500; // pixels a side: 2 m a pixel

struct Canvas {
    engine::Image image{kSize, kSize};
    float worldSize = 3000;

    // The world's origin lands in the middle of the image, and world z runs down it. With a world
    // size of 3000, x = 300 gives 0.1 + 0.5 = 0.6 of the side, pixel 900.
    glm::vec2 Pixel(glm::vec2 world) const { return (world / worldSize + 0.5f) * float(kSize); }
    // Tests every pixel against the image's edges, so a centre near or beyond an edge is clipped
    // rather than written out of range.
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
    // Stamps one dot per pixel of length. The floor of 1 on `steps` keeps the division valid when
    // both ends coincide. A fractional length stops just short of `b`: 2.5 pixels puts dots at 0,
    // 0.4 and 0.8 of the way, and the dots' own width covers the rest.
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::u8vec4 c) {
        const float steps = std::max(1.0f, glm::distance(a, b));
        for (float i = 0; i <= steps; i += 1) {
            Dot(a + (b - a) * (i / steps), 0.5f * width, c);
        }
    }
    // `hi` is exclusive, so {0, 0} to {kSize, kSize} fills the image exactly; corners outside it
    // are clamped.
    void Box(glm::vec2 lo, glm::vec2 hi, glm::u8vec4 c) {
        for (int y = std::max(0, int(lo.y)); y < std::min(kSize, int(hi.y)); ++y) {
            for (int x = std::max(0, int(lo.x)); x < std::min(kSize, int(hi.x)); ++x) {
                image.set(x, y, c);
            }
        }
    }
    // Digits from a 3 x 5 grid of blocks, `scale` pixels a block.
    void Number(glm::vec2 at, int n, int scale, glm::u8vec4 c) {
        // Each string holds a digit's blocks row by row from the top, so index 7 is column 1, row
        // 2. `n` must not be negative, since a minus sign has no glyph to index.
        static const char* glyphs[10] = {"111101101101111", "010110010010111", "111001111100111",
                                         "111001111001111", "101101111001001", "111100111001111",
                                         "111100111101111", "111001001001001", "111101111101111",
                                         "111101111001111"};
        const std::string text = std::to_string(n);
        // Digits advance four blocks, three for the glyph and one blank: at scale 3 the second
        // digit starts 12 pixels to the right.
        for (std::size_t d = 0; d < text.size(); ++d) {
            const char* g = glyphs[text[d] - '0'];
            for (int i = 0; i < 15; ++i) {
                if (g[i] == '1') {
                    const glm::vec2 lo =
                        at + glm::vec2(float(int(d) * 4 + i % 3), float(i / 3)) * float(scale);
                    Box(lo, lo + glm::vec2(float(scale)), c);
                }
            }
        }
    }
};

// Colours repeat after sixteen, so two courses can share one; the number at the start still tells
// them apart. `i` must not be negative.
glm::u8vec4 CourseColour(int i) {
    static const glm::u8vec4 colours[] = {
        {230, 25, 75, 255},  {60, 180, 75, 255},   {255, 160, 0, 255},  {0, 130, 200, 255},
        {245, 130, 48, 255}, {145, 30, 180, 255},  {70, 200, 220, 255}, {240, 50, 230, 255},
        {160, 200, 30, 255}, {200, 120, 120, 255}, {0, 128, 128, 255},  {170, 110, 40, 255},
        {128, 0, 0, 255},    {90, 90, 200, 255},   {128, 128, 0, 255},  {0, 0, 128, 255}};
    return colours[i % 16];
}

glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.z};
}

} // namespace

// Paints from the ground up, since every later shape overwrites the pixels beneath it: ground,
// districts, water, roads, then courses. A bad course is reported and left out without changing
// the exit code; only a failed image write returns 1.
int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "course-map.png";
    const WorldData& world = brindor::world::GameWorldData();
    const RoadNetwork roads(world);
    const auto courses = brindor::content::LoadCourses(brindor::content::DataDir(), {world, roads});

    Canvas canvas;
    canvas.worldSize = world.size;
    canvas.Box({0, 0}, {kSize, kSize}, {214, 222, 200, 255});
    // A district of another kind gets a tint with zero alpha, which here means "leave the ground
    // colour", not a transparent paint.
    for (const auto& d : world.districts) {
        const glm::u8vec4 tint = d.kind == "city"      ? glm::u8vec4{205, 200, 195, 255}
                                 : d.kind == "airport" ? glm::u8vec4{200, 205, 215, 255}
                                 : d.kind == "port"    ? glm::u8vec4{195, 195, 190, 255}
                                                       : glm::u8vec4{0, 0, 0, 0};
        if (tint.a) {
            canvas.Box(canvas.Pixel(d.min), canvas.Pixel(d.max), tint);
        }
    }
    for (const auto& w : world.water) {
        canvas.Box(canvas.Pixel(w.min), canvas.Pixel(w.max), {120, 170, 220, 255});
    }
    for (const auto& e : roads.edges()) {
        // Twice the half width, scaled from world units to pixels: a half of 3.5 in a world of
        // 3000 gives 3.5 pixels. Narrower roads are raised to 2 so they stay visible.
        const float width = std::max(2.0f, 2 * e.drivingHalf / world.size * float(kSize));
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            canvas.Line(canvas.Pixel(e.line[i]), canvas.Pixel(e.line[i + 1]), width,
                        {110, 110, 115, 255});
        }
    }

    // Each course built into a scene of its own, read back from what the builders made.
    int drawn = 0;
    for (std::size_t m = 0; m < courses.size(); ++m) {
        const auto& entry = courses[m];
        if (entry.state != brindor::content::CourseEntry::State::Loaded) {
            if (entry.state == brindor::content::CourseEntry::State::Bad) {
                std::fprintf(stderr, "%s\n", entry.error.c_str());
            }
            continue;
        }
        const int mission = int(m) + 1;
        const auto row = brindor::FindMission(mission);
        const auto& spawn = world.spawnPoints[std::size_t(row->spawnPoint)];
        const auto& e = roads.edges()[std::size_t(roads.EdgeIndex(spawn.edge))];
        // The lane offset is measured from the edge's own direction, so a start heading the other
        // way takes it negated, which puts it across the centreline. `t` is a fraction of the
        // edge: 0.25 of 200 m is 50 m along.
        const bool forward = spawn.toward == e.desc.to;
        const glm::vec2 start = e.Offset(spawn.t * e.length, forward ? e.LaneOffset(spawn.lane)
                                                                     : -e.LaneOffset(spawn.lane));

        engine::Runtime rt;
        // Positions and kinds are copied out as plain values, so the drawing below needs none of
        // the scene's objects. The list is filled by the scene's builder, so it must be read only
        // after the scene is opened.
        std::vector<std::pair<glm::vec2, brindor::RouteTarget::Kind>> targets;
        rt.scenes().Register(0, "course", [&](engine::Scene& s) {
            engine::GameObject& layout = s.CreateObject("Layout");
            brindor::content::BuildCourse(layout, entry.course, {});
            for (engine::GameObject* t : layout.GetComponent<brindor::ArrowManager>()->allTargets) {
                targets.push_back(
                    {Flat(t->position()), t->GetComponent<brindor::RouteTarget>()->kind});
            }
        });
        rt.scenes().OpenNow(0);

        // Counts drawn courses, not missions, so a skipped mission uses up no colour.
        const glm::u8vec4 colour = CourseColour(drawn++);
        glm::vec2 last = canvas.Pixel(start);
        for (const auto& [at, kind] : targets) {
            const glm::vec2 p = canvas.Pixel(at);
            canvas.Line(last, p, 2.5f, colour);
            last = p;
        }
        // A second pass, so that no leg of this course's line runs over its own markers.
        for (const auto& [at, kind] : targets) {
            const glm::vec2 p = canvas.Pixel(at);
            using Kind = brindor::RouteTarget::Kind;
            // The white centre of radius 2.5 leaves a coloured band 2.5 pixels wide.
            if (kind == Kind::Ring) {
                canvas.Dot(p, 5, colour);
                canvas.Dot(p, 2.5f, {255, 255, 255, 255});
            } else if (kind == Kind::Stand || kind == Kind::Bay) {
                // The dark square is 12 pixels wide and the coloured one 8, leaving a 2 pixel
                // border.
                canvas.Box(p - glm::vec2(6), p + glm::vec2(6), {20, 20, 20, 255});
                canvas.Box(p - glm::vec2(4), p + glm::vec2(4), colour);
            } else {
                canvas.Dot(p, 2.5f, colour);
            }
        }
        // Drawn after the line and the targets, so the start stays visible even where the course
        // passes back over it.
        canvas.Dot(canvas.Pixel(start), 4, {20, 20, 20, 255});
        canvas.Number(canvas.Pixel(start) + glm::vec2(6, -14), mission, 3, colour);
    }
    std::string error;
    if (!engine::WritePng(canvas.image, out, &error)) {
        std::fprintf(stderr, "The map could not be written: %s\n", error.c_str());
        return 1;
    }
    std::printf("%d courses drawn on %s\n", drawn, out.c_str());
    return 0;
}
