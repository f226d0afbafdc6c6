/*
 * Turns a course object's JSON fields into ground places, areas and lane lines, checked against
 * the loaded map and road network. ReadPlace accepts one of four ways to give a place; the edge
 * and spawn ways both end in OnLane, which does the lane geometry. Problems are recorded on the
 * reader, not returned, so in.ok() must be tested before a value just read is relied on. A ground
 * point is a vec2 whose y holds the world's z.
 */
#include "content/CoursePlace.h"

#include "content/world/GarageBuses.h"
#include "content/world/JsonFields.h"
#include "content/world/RoadNetwork.h"
#include "content/world/WorldData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindor::content {

namespace {

// Rounds to the nearest metre, so 12.5 reads "13 m". Distances read from a file stay within 1e9,
// which fits an int.
std::string Metres(float m) {
    return std::to_string(static_cast<int>(std::lround(m))) + " m";
}

// One decimal, because the bay margin has tenths that whole metres would hide: 3.2 against a
// needed 3.3 would read as 3 and 3.
std::string Tenths(float v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", static_cast<double>(v));
    return s;
}

// The map's extent: the world runs from -size/2 to size/2 both ways, so no distance within it
// is longer than its size.
float MapSize(const CourseLoadContext& context) {
    return context.world.size;
}

// A distance in metres along a road ("along"): any number the file can hold is read, and one
// longer than the map is refused in the map's terms.
constexpr float kAnyDistance = 1e9f;
float ReadDistance(world::FieldReader& in, const char* field, const CourseLoadContext& context,
                   bool required) {
    const float map = MapSize(context);
    const float d = in.Number(field, 0, -kAnyDistance, kAnyDistance, required);
    // The sign is dropped because a spawn's distance may be negative: on a 2000 m map, -2500 is
    // refused just as 2500 is. The value is returned even then, so callers test in.ok() before
    // using it.
    if (in.ok() && std::abs(d) > map) {
        in.Fail(field, Metres(d) + " reaches beyond the map, which is " + Metres(map) + " across.");
    }
    return d;
}

glm::vec2 LargestBus() {
    glm::vec2 most{0};
    for (const engine::BusProfile& p : world::GarageBusProfiles()) {
        // The maximum is taken for width and length separately, so the result may match no single
        // bus: 2.5 by 12 and 2.6 by 10 give 2.6 by 12.
        most = glm::max(most, glm::vec2(p.width(), p.length()));
    }
    return most;
}

// A lane spot: an edge driven towards one of its nodes, a lane and a distance from the node
// it leaves.
std::optional<CoursePlace> OnLane(world::FieldReader& in, const world::RoadNetwork& roads,
                                  const std::string& edgeId, const std::string& toward, int lane,
                                  float along, const char* alongField) {
    const int e = roads.EdgeIndex(edgeId);
    if (e < 0) {
        in.Fail("edge", "there is no edge " + world::Quoted(edgeId) + " on the road network.");
        return std::nullopt;
    }
    const world::RoadEdge& edge = roads.edges()[std::size_t(e)];
    const std::string& from = roads.nodes()[std::size_t(edge.from)].id;
    const std::string& to = roads.nodes()[std::size_t(edge.to)].id;
    if (toward != from && toward != to) {
        in.Fail("toward", "edge \"" + edgeId + "\" runs between \"" + from + "\" and \"" + to +
                              "\", not to " + world::Quoted(toward) + ".");
        return std::nullopt;
    }
    // Forward means driving the way the edge is stored, from its "from" node to its "to" node. The
    // edge's own distances and offsets are measured that way, so the opposite direction is
    // converted below.
    const bool forward = toward == to;
    if (!forward && edge.desc.oneway) {
        in.Fail("toward", "edge \"" + edgeId + "\" is one-way towards \"" + to + "\".");
        return std::nullopt;
    }
    if (lane >= edge.lanesEachWay()) {
        in.Fail("lane", "edge \"" + edgeId + "\" has " + std::to_string(edge.lanesEachWay()) +
                            " lane(s) each way, numbered from 0 at the kerb.");
        return std::nullopt;
    }
    // This also catches a spawn place pushed off its edge, since ReadPlace passes the sum: on a
    // 200 m edge, a spawn at 150 with 60 ahead gives 210 and is refused. Both ends of the edge are
    // allowed.
    if (along < 0 || along > edge.length) {
        in.Fail(alongField, Metres(along) + " is off edge \"" + edgeId + "\", which is " +
                                Metres(edge.length) + " long.");
        return std::nullopt;
    }
    const float side = in.Number("side", 0, -30, 30);
    const float turn = in.Number("turn", 0, -360, 360);
    if (!in.ok()) {
        return std::nullopt;
    }
    // On a 100 m edge, 30 m along is d = 30 when driving forward, but d = 70 when driving back,
    // because the lane then leaves the far node.
    const float d = forward ? along : edge.length - along;
    // A positive lateral is to the right of the stored direction. Driving back, the driver's right
    // is the other side, so both terms change sign: a lane offset of 5 with side 1 gives 6 forward
    // and -6 back.
    const float lateral = forward ? edge.LaneOffset(lane) + side : -edge.LaneOffset(lane) - side;
    const glm::vec2 p = edge.Offset(d, lateral);
    const glm::vec2 dir = forward ? edge.DirectionAt(d) : -edge.DirectionAt(d);
    // The turn is added without wrapping, so a heading of 170 with a turn of 90 is stored as 260.
    return CoursePlace{{p.x, 0, p.y}, HeadingOfFacing(dir) + turn};
}

} // namespace

// Heading 0 gives (0, -1), north, and 90 gives (-1, 0), west, so a growing heading turns the
// object left.
glm::vec2 FacingOf(float headingDegrees) {
    const float a = glm::radians(headingDegrees);
    return {-std::sin(a), -std::cos(a)}; // objects face -Z; a heading turns them about +Y
}

// Undoes FacingOf: (-1, 0) gives 90. Results lie between -180 and 180, so a heading of 270 comes
// back as -90. The vector need not have unit length, as only the ratio and signs of its parts
// count.
float HeadingOfFacing(glm::vec2 facing) {
    return glm::degrees(std::atan2(-facing.x, -facing.y));
}

std::optional<CoursePlace> ReadPlace(world::FieldReader& in, const CourseLoadContext& context) {
    const char* ways[] = {"edge", "spawn", "node", "at"};
    int given = 0;
    for (const char* w : ways) {
        given += in.Has(w) ? 1 : 0;
    }
    // Exactly one way must be present. Without this check, an object with both "edge" and "at"
    // would silently take the first one tested below.
    if (given != 1) {
        in.FailObject(given == 0 ? "has no place: give \"edge\", \"spawn\", \"node\" or \"at\"."
                                 : "has more than one place: give only one of \"edge\", "
                                   "\"spawn\", \"node\" and \"at\".");
        return std::nullopt;
    }
    if (in.Has("edge")) {
        const std::string edge = in.String("edge", "", true);
        const std::string toward = in.String("toward", "", true);
        // The limit of 8 is only a rough bound that also keeps out negative lanes; OnLane checks
        // the number against the lanes the edge really has.
        const int lane = in.Whole("lane", 0, 0, 8);
        const float along = ReadDistance(in, "along", context, true);
        if (!in.ok()) {
            return std::nullopt;
        }
        return OnLane(in, context.roads, edge, toward, lane, along, "along");
    }
    if (in.Has("spawn")) {
        const int count = static_cast<int>(context.world.spawnPoints.size());
        const int k = in.Whole("spawn", 0, 0, std::max(0, count - 1), true);
        const float ahead = ReadDistance(in, "along", context, false);
        if (!in.ok()) {
            return std::nullopt;
        }
        const world::SpawnDesc& s = context.world.spawnPoints[std::size_t(k)];
        const int e = context.roads.EdgeIndex(s.edge);
        const world::RoadEdge& edge = context.roads.edges()[std::size_t(e)];
        const bool forward = s.toward == edge.desc.to;
        // A spawn's t is a fraction of the edge from its "from" node, while OnLane wants metres
        // from the node the lane leaves. With t = 0.25 on a 200 m edge, that is 50 driving forward
        // and 150 driving back, and OnLane turns the 150 back into d = 50.
        const float from = forward ? s.t * edge.length : (1 - s.t) * edge.length;
        return OnLane(in, context.roads, s.edge, s.toward, s.lane, from + ahead, "along");
    }
    if (in.Has("node")) {
        const std::string id = in.String("node", "", true);
        const float heading = in.Number("heading", 0, -360, 360);
        const int n = context.roads.NodeIndex(id);
        // Testing in.ok() first keeps an earlier problem, such as a missing id, from being
        // reported as an unknown node. The index is used only after the second test has ruled out
        // a negative one.
        if (in.ok() && n < 0) {
            in.Fail("node", "there is no node " + world::Quoted(id) + " on the road network.");
        }
        if (!in.ok()) {
            return std::nullopt;
        }
        const glm::vec2 p = context.roads.nodes()[std::size_t(n)].at;
        return CoursePlace{{p.x, 0, p.y}, heading};
    }
    const glm::vec2 p = in.Point("at", {0, 0}, true);
    const float heading = in.Number("heading", 0, -360, 360);
    // The world is centred on the origin, so a size of 2000 allows -1000 to 1000 on each axis,
    // with the border itself included.
    const float half = 0.5f * context.world.size;
    if (in.ok() && (std::abs(p.x) > half || std::abs(p.y) > half)) {
        in.Fail("at", "the point lies outside the world, which runs from " + Metres(-half) +
                          " to " + Metres(half) + " both ways.");
    }
    if (!in.ok()) {
        return std::nullopt;
    }
    return CoursePlace{{p.x, 0, p.y}, heading};
}

glm::vec2 ReadArea(world::FieldReader& in, glm::vec2 fallback, const CourseLoadContext& context) {
    // The reader gives a size as width, height and length; the height has no meaning for an area,
    // so it is filled with 0 and dropped.
    const glm::vec3 s = in.Size("size", {fallback.x, 0, fallback.y});
    const glm::vec2 size{s.x, s.z};
    const float map = MapSize(context);
    if (in.ok() && (size.x > map || size.y > map)) {
        in.Fail("size", Metres(size.x) + " by " + Metres(size.y) +
                            " is larger than the map, which is " + Metres(map) + " across.");
        return fallback;
    }
    return size;
}

glm::vec2 ReadStandingArea(world::FieldReader& in, glm::vec2 fallback,
                           const CourseLoadContext& context) {
    const glm::vec2 size = ReadArea(in, fallback, context);
    const glm::vec2 bus = LargestBus();
    const glm::vec2 need = bus + kBayMargin;
    // A largest bus of 2.5 by 12 needs 3.3 by 13, and exactly that much passes. An absent size is
    // checked too, so a fallback that is too small fails the load. The in.ok() test keeps a size
    // already refused by ReadArea from getting a second message.
    if (in.ok() && (size.x < need.x || size.y < need.y)) {
        in.Fail("size", Tenths(size.x) + " m by " + Tenths(size.y) +
                            " m is too small for the largest bus (" + Tenths(bus.x) + " m by " +
                            Tenths(bus.y) + " m): it needs at least " + Tenths(need.x) + " m by " +
                            Tenths(need.y) + " m.");
    }
    return size;
}

std::optional<CoursePlace> ReadPlaceObject(world::FieldReader& in, const std::string& label,
                                           const nlohmann::json& value,
                                           const CourseLoadContext& context) {
    if (!value.is_object()) {
        in.Fail(label.c_str(),
                "must be a place in braces, for example {\"spawn\": 3, \"along\": 40}.");
        return std::nullopt;
    }
    // The nested object gets a reader of its own, named after both the outer object and the label,
    // so a message points to the exact part. Its problems stay on that reader until Adopt passes
    // them to the outer one; without that step the caller would see in.ok() and no place.
    world::FieldReader part(value, in.file(), in.object() + ", " + label);
    auto place = ReadPlace(part, context);
    if (!part.ok()) {
        in.Adopt(part);
        return std::nullopt;
    }
    return place;
}

std::optional<CoursePlace> ReadPlaceField(world::FieldReader& in, const char* field,
                                          const CourseLoadContext& context) {
    if (!in.Has(field)) {
        in.Fail(field, "is missing: give its place there.");
        return std::nullopt;
    }
    return ReadPlaceObject(in, field, in.Raw(field), context);
}

std::vector<glm::vec2> ReadRouteLine(world::FieldReader& in, const char* field,
                                     const CourseLoadContext& context, bool loop, int lane) {
    const std::vector<std::string> ids = in.Strings(field, true);
    if (!in.ok()) {
        return {};
    }
    if (ids.size() < 2) {
        in.Fail(field, "needs at least two nodes to drive between.");
        return {};
    }
    std::vector<int> route;
    for (const std::string& id : ids) {
        const int node = context.roads.NodeIndex(id);
        if (node < 0) {
            in.Fail(field,
                    "names node " + world::Quoted(id) + ", which is not on the road network.");
            return {};
        }
        route.push_back(node);
    }
    // Four nodes make three legs on an open route and four on a loop, where the modulo below joins
    // index 3 back to 0. Each leg is checked before RouteLine is asked for the lane.
    const std::size_t legs = loop ? route.size() : route.size() - 1;
    for (std::size_t i = 0; i < legs; ++i) {
        const std::size_t next = (i + 1) % route.size();
        if (context.roads.EdgeBetween(route[i], route[next]) < 0) {
            in.Fail(field, "has no road from \"" + ids[i] + "\" to \"" + ids[next] + "\".");
            return {};
        }
    }
    std::vector<glm::vec2> line = context.roads.RouteLine(route, loop, lane);
    // One point gives no direction to drive, so any line returned without a problem has at least
    // two.
    if (line.size() < 2) {
        in.Fail(field, "gives no lane to drive (lane " + std::to_string(lane) + ").");
        return {};
    }
    return line;
}

} // namespace brindor::content
