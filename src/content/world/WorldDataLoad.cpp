/*
 * Turns the JSON text of a world file into a checked WorldData, or into one sentence that says
 * what is wrong with it. LoadWorldData fetches the text, ParseWorldData parses it, and a Loader,
 * used for a single run, walks the top-level lists in a fixed order. The order matters: explicit
 * nodes and edges come first, grids are then expanded into the same two vectors, edges are split
 * and the finished graph is checked, so that later steps can look up edges, nodes, grids and
 * districts by name. Each step returns false after leaving its message in the shared error text,
 * and the first failure ends the run with no partial world handed out.
 */
#include "content/world/DataFolder.h"
#include "content/world/JsonFields.h"
#include "content/world/WorldData.h"
#include "platform/files/RegularFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace brindor::world {

using nlohmann::json;

// Only builds the path; whether the file exists comes out when LoadWorldData tries to read it.
std::filesystem::path DefaultWorldFile() {
    return content::DataDir() / "world.json";
}

// ReadProps accepts exactly these words as a prop's "kind", so a new kind has to be added here
// before a world file can use it. The list is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const std::vector<std::string>& PropKinds() {
    static const std::vector<std::string> kinds = {
        "busStop", "lamp",        "tree",       "bench",         "billboard",   "fountain",
        "statue",  "terminal",    "tower",      "hangar",        "plane",       "runway",
        "taxiway", "apron",       "carPark",    "crane",         "containers",  "warehouse",
        "ship",    "tanks",       "loadingBay", "lighthouse",    "fuelStation", "forest",
        "fence",   "windTurbine", "field",      "busShelterRow", "dropBay"};
    return kinds;
}

// A linear search that returns a pointer into `nodes`, or null when nothing matches. Adding to the
// vector may move its elements, so don't keep the pointer across a push_back; the same goes for
// the other Find methods and their vectors.
const NodeDesc* WorldData::FindNode(const std::string& id) const {
    for (const auto& n : nodes) {
        if (n.id == id) {
            return &n;
        }
    }
    return nullptr;
}

// The three forms are tried edge by edge, so when several edges match, the earliest in the list
// wins whichever form it matched by. A caller that cares about direction must compare `from` and
// `to` itself, since "a-b" also finds an edge that runs from b to a.
const EdgeDesc* WorldData::FindEdge(const std::string& id) const {
    for (const auto& e : edges) {
        if (e.id == id || e.from + "-" + e.to == id || e.to + "-" + e.from == id) {
            return &e;
        }
    }
    return nullptr;
}

const GridDesc* WorldData::FindGrid(const std::string& prefix) const {
    for (const auto& g : grids) {
        if (g.prefix == prefix) {
            return &g;
        }
    }
    return nullptr;
}

// The loader does not insist on unique district names; if a name repeats, the first district in
// file order is returned.
const DistrictDesc* WorldData::FindDistrict(const std::string& name) const {
    for (const auto& d : districts) {
        if (d.name == name) {
            return &d;
        }
    }
    return nullptr;
}

namespace {

const std::vector<std::string> kJunctions = {"plain", "crossing", "signals", "interchange", "bend"};
const std::vector<std::string> kEdgeKinds = {"street",  "avenue", "highway",
                                             "service", "yard",   "ramp"};
const std::vector<std::string> kDistrictKinds = {"city", "depot",   "hotel",  "airport",
                                                 "port", "highway", "country"};
const std::vector<std::string> kBlockUses = {"buildings", "park",       "plaza", "depot",
                                             "hotel",     "busstation", "yard"};
const std::vector<std::string> kSides = {"right", "left", "both"};

std::string Indexed(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Builds the phrase that tells the reader of an error where to look: a grid with prefix "g" at
// position 2 gives: grid "g" (grids[2]). Without a name only the position is left: grid grids[2].
std::string Named(const char* what, const std::string& name, const char* list, std::size_t i) {
    if (name.empty()) {
        return std::string(what) + " " + Indexed(list, i);
    }
    return std::string(what) + " \"" + name + "\" (" + Indexed(list, i) + ")";
}

// Reads one top-level array of objects with `read`, stopping at the first problem.
template <class Fn>
bool EachObject(const json& root, const char* list, bool required, const std::string& file,
                std::string& error, Fn read) {
    // A missing optional list counts as success with nothing read. A required list must be present
    // but may be empty, so a world made only of grids still needs "nodes" and "edges" as empty
    // lists.
    auto it = root.find(list);
    if (it == root.end()) {
        if (required) {
            error = file + ": the top-level object has no \"" + list + "\" list, which it needs.";
            return false;
        }
        return true;
    }
    if (!it->is_array()) {
        error = file + ": \"" + list + "\" must be a list in square brackets.";
        return false;
    }
    // `read` has to set the error before it returns false, because the failure is passed on from
    // here without any text being added.
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!read((*it)[i], i)) {
            return false;
        }
    }
    return true;
}

// Holds the half-built world while the steps run. Each Read step follows one pattern: read the
// fields of one object, check them against what is already loaded, and append the result only if
// the reader is still without error.
class Loader {
public:
    Loader(const json& root, const std::filesystem::path& file)
        : root_(root), file_(file.string()) {
        data_.file = file;
    }

    // Call this once per Loader, since success moves the data out. On failure `out.data` stays at
    // its defaults, so a caller never sees a world that was read halfway.
    LoadedWorld Run() {
        LoadedWorld out;
        // The || chain stops at the first step that fails. ExpandGrids must come before SplitEdges
        // so that a node can sit on a grid's edge, and CheckGraph after both because explicit
        // edges may end at grid nodes. ReadDistricts comes before ReadBlocks, which looks
        // districts up by name.
        if (!ReadTop() || !ReadGrids() || !ReadNodes() || !ReadEdges() || !ExpandGrids() ||
            !SplitEdges() || !CheckGraph() || !ReadWater() || !ReadDistricts() || !ReadBlocks() ||
            !ReadProps() || !ReadParked() || !ReadSpawns() || !ReadTraffic() || !ReadSwitches()) {
            out.error = error_;
            return out;
        }
        out.data = std::move(data_);
        return out;
    }

private:
    // Copies a reader's problem into `error_`, which is what Run reports. Where a step has two
    // readers, the one for the name or id is tested first, so a bad name is reported by list
    // position and not through a label built from it.
    bool Done(FieldReader& r) {
        if (!r.ok()) {
            error_ = r.error();
            return false;
        }
        return true;
    }

    bool ReadTop() {
        if (!root_.is_object()) {
            error_ = file_ + ": the file must hold one object in braces.";
            return false;
        }
        FieldReader r(root_, file_, "the top-level object");
        data_.name = r.String("name", "World");
        data_.size = r.Number("size", 3000, 200, 20000, true);
        // The upper limit is the largest signed 32-bit value and the lower one is 0, so the cast
        // to unsigned changes nothing.
        data_.seed = static_cast<std::uint32_t>(r.Whole("seed", 1, 0, 2147483647));
        data_.laneWidth = r.Number("laneWidth", 3.5f, 2.5f, 5);
        data_.sky = r.String("sky", "Day");
        return Done(r);
    }

    bool ReadGrids() {
        return EachObject(root_, "grids", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("grids", i));
            GridDesc g;
            g.prefix = r.String("prefix", "", true);
            // A second reader over the same object, made once the prefix is known, so that
            // messages about the other fields can name the grid. The steps below do the same with
            // ids and names.
            FieldReader n(v, file_, Named("grid", g.prefix, "grids", i));
            g.origin = n.Point("origin", {}, true);
            // The file gives one number and it fills both axes, so grids from a file have square
            // spacing even though GridDesc could hold two different values.
            g.spacing = glm::vec2(n.Number("spacing", 0, 30, 1000, true));
            g.columns = n.Whole("columns", 0, 2, 40, true);
            g.rows = n.Whole("rows", 0, 2, 40, true);
            g.lanes = n.Whole("lanes", 1, 1, 4);
            g.speed = n.Number("speed", 50, 5, 130);
            g.parking = n.Flag("parking", true);
            // Read after `rows` and `columns` because those set the range: with 5 rows, the
            // arterial rows may be 0 to 4.
            g.arterialRows = n.Wholes("arterialRows", 0, g.rows - 1);
            g.arterialColumns = n.Wholes("arterialColumns", 0, g.columns - 1);
            g.arterialLanes = n.Whole("arterialLanes", 2, 1, 4);
            g.arterialSpeed = n.Number("arterialSpeed", 60, 5, 130);
            g.sidewalk = n.Number("sidewalk", 3.5f, 0, 10);
            g.district = n.String("district", "");
            if (!Done(r) || !Done(n)) {
                return false;
            }
            if (data_.FindGrid(g.prefix)) {
                // Fail records the message in the reader, and Done then copies it to `error_` and
                // returns false. Prefixes must be unique because blocks and traffic routes find
                // their grid by prefix alone.
                n.Fail("prefix", "another grid already uses the prefix \"" + g.prefix + "\".");
                return Done(n);
            }
            data_.grids.push_back(g);
            return true;
        });
    }

    bool ReadNodes() {
        return EachObject(root_, "nodes", true, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("nodes", i));
            NodeDesc n;
            n.id = r.String("id", "", true);
            FieldReader f(v, file_, Named("node", n.id, "nodes", i));
            n.at = f.Point("at", {}, true);
            n.junction = f.Choice("junction", "plain", kJunctions);
            n.on = f.String("on", "");
            if (!Done(r) || !Done(f)) {
                return false;
            }
            // The insert doubles as the duplicate test: `second` is false when the id was already
            // there. Grid nodes join the same set later, so a clash between an explicit node and a
            // grid node is caught in ExpandGrids.
            if (!nodeIds_.insert(n.id).second) {
                f.Fail("id", "another node already has the id \"" + n.id + "\".");
                return Done(f);
            }
            data_.nodes.push_back(n);
            nodeSource_.push_back(i);
            return true;
        });
    }

    // `e` arrives with its id and ends filled in, and its present values serve as the defaults, so
    // a field left out of the file keeps what EdgeDesc sets.
    EdgeDesc ReadEdgeFields(FieldReader& f, EdgeDesc e) {
        e.lanes = f.Whole("lanes", e.lanes, 1, 4);
        e.speed = f.Number("speed", e.speed, 5, 130);
        e.kind = f.Choice("kind", e.kind, kEdgeKinds);
        e.oneway = f.Flag("oneway", e.oneway);
        e.shared = f.Flag("shared", e.shared);
        e.parking = f.Flag("parking", e.parking);
        e.median = f.Number("median", e.median, 0, 30);
        e.sidewalk = f.Number("sidewalk", e.sidewalk, 0, 10);
        e.section = f.Choice("section", e.section, {"", "H1", "H2"});
        // Assigned only when the field is present, because having a value is what marks the edge
        // as an arc. An unconditional assignment would turn every straight road into an arc, which
        // CheckGraph would then measure and SplitEdges would refuse to split.
        if (f.Has("centre")) {
            e.centre = f.Point("centre", {});
        }
        e.via = f.Points("via");
        if (e.shared && e.lanes != 1) {
            f.Fail("lanes", "a shared road has one lane for both ways, so it must be 1.");
        }
        if (e.shared && e.oneway) {
            f.Fail("shared", "a one-way road cannot also be shared by both ways.");
        }
        return e;
    }

    bool ReadEdges() {
        return EachObject(root_, "edges", true, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("edges", i));
            EdgeDesc e;
            e.from = r.String("from", "", true);
            e.to = r.String("to", "", true);
            // Without an id of its own the edge is called after its ends, "a-b". Two edges from a
            // to b therefore need explicit ids, or CheckGraph rejects the second as a duplicate.
            e.id = r.String("id", e.from + "-" + e.to);
            if (!Done(r)) {
                return false;
            }
            FieldReader f(v, file_, Named("edge", e.id, "edges", i));
            e = ReadEdgeFields(f, e);
            // Remembers the place in the file for messages. Pieces made by a split copy it, so an
            // error in a piece still points at the entry it came from.
            e.source = static_cast<int>(i);
            if (!Done(f)) {
                return false;
            }
            data_.edges.push_back(e);
            return true;
        });
    }

    // Adds the nodes and edges of each grid after the explicit ones. A grid of 3 columns and 2
    // rows gives 6 nodes and 7 edges: 4 running east and 3 running south.
    bool ExpandGrids() {
        for (std::size_t gi = 0; gi < data_.grids.size(); ++gi) {
            // The reference holds through the loop because only `nodes` and `edges` grow here, not
            // `grids`.
            const GridDesc& g = data_.grids[gi];
            // Column first, then row: with the prefix "g", column 2 of row 1 is "g2_1". World
            // files refer to grid nodes by these ids, so changing the format would break their
            // edges, hubs and routes.
            auto id = [&](int c, int r) {
                return g.prefix + std::to_string(c) + "_" + std::to_string(r);
            };
            auto arterialRow = [&](int r) {
                return std::count(g.arterialRows.begin(), g.arterialRows.end(), r) > 0;
            };
            auto arterialCol = [&](int c) {
                return std::count(g.arterialColumns.begin(), g.arterialColumns.end(), c) > 0;
            };
            for (int r = 0; r < g.rows; ++r) {
                for (int c = 0; c < g.columns; ++c) {
                    NodeDesc n;
                    n.id = id(c, r);
                    // With the origin at (100, 200) and a spacing of 80, column 2 of row 1 lands
                    // at (260, 280).
                    n.at = g.origin + glm::vec2(c, r) * g.spacing;
                    // Lights go only where an arterial row meets an arterial column; every other
                    // grid node gets zebra stripes.
                    n.junction = arterialRow(r) && arterialCol(c) ? "signals" : "crossing";
                    if (!nodeIds_.insert(n.id).second) {
                        error_ = file_ + ": grid \"" + g.prefix + "\" (" + Indexed("grids", gi) +
                                 ") makes a node \"" + n.id +
                                 "\" but another node already has that id.";
                        return false;
                    }
                    data_.nodes.push_back(n);
                    // Pushed together with the node to keep both vectors in step; -1 says there is
                    // no entry in the file to point to.
                    nodeSource_.push_back(-1);
                }
            }
            // Makes an edge with everything but its ends and id. `source` keeps its default of -1,
            // so messages name the edge without a list position.
            auto street = [&](bool arterial) {
                EdgeDesc e;
                e.lanes = arterial ? g.arterialLanes : g.lanes;
                e.speed = arterial ? g.arterialSpeed : g.speed;
                e.kind = arterial ? "avenue" : "street";
                e.parking = g.parking;
                e.sidewalk = g.sidewalk;
                e.grid = g.prefix;
                return e;
            };
            for (int r = 0; r < g.rows; ++r) {
                for (int c = 0; c < g.columns; ++c) {
                    // The last column has no neighbour to the east and the last row none to the
                    // south, so these tests keep edges from naming nodes that don't exist. An
                    // eastward edge takes its lanes and speed from its row, a southward one from
                    // its column.
                    if (c + 1 < g.columns) {
                        EdgeDesc e = street(arterialRow(r));
                        e.from = id(c, r);
                        e.to = id(c + 1, r);
                        e.id = e.from + "-" + e.to;
                        data_.edges.push_back(e);
                    }
                    if (r + 1 < g.rows) {
                        EdgeDesc e = street(arterialCol(c));
                        e.from = id(c, r);
                        e.to = id(c, r + 1);
                        e.id = e.from + "-" + e.to;
                        data_.edges.push_back(e);
                    }
                }
            }
        }
        return true;
    }

    std::string EdgeObject(const EdgeDesc& e) const {
        if (e.source >= 0) {
            return Named("edge", e.id, "edges", static_cast<std::size_t>(e.source));
        }
        return "edge \"" + e.id + "\"";
    }

    // Takes an index and not a node because the place in the file is kept beside the nodes, in
    // `nodeSource_`.
    std::string NodeObject(std::size_t i) const {
        const NodeDesc& n = data_.nodes[i];
        if (nodeSource_[i] >= 0) {
            return Named("node", n.id, "nodes", static_cast<std::size_t>(nodeSource_[i]));
        }
        return "node \"" + n.id + "\"";
    }

    // Nodes that sit "on" an edge split it in two; a later node on the same edge splits
    // whichever piece it lies on.
    bool SplitEdges() {
        // Always maps to the id before the first split, even for a piece of a piece. That lets
        // several nodes name the same original edge after its own id has gone from the list.
        std::map<std::string, std::string> origin; // piece id -> the id it was split from
        for (std::size_t ni = 0; ni < data_.nodes.size(); ++ni) {
            const NodeDesc node = data_.nodes[ni];
            if (node.on.empty()) {
                continue;
            }
            int best = -1;
            float bestDistance = 1e30f;
            for (std::size_t ei = 0; ei < data_.edges.size(); ++ei) {
                const EdgeDesc& e = data_.edges[ei];
                auto o = origin.find(e.id);
                const std::string& first = o == origin.end() ? e.id : o->second;
                // Either the original id or the current id of a piece will do. Unlike FindEdge,
                // this does not accept the ends in reverse order.
                if (first != node.on && e.id != node.on) {
                    continue;
                }
                const NodeDesc* a = data_.FindNode(e.from);
                const NodeDesc* b = data_.FindNode(e.to);
                // CheckGraph has not run yet, so an edge may still name a node that doesn't exist
                // and the lookups can give null. Arcs and polylines are passed over because the
                // projection below only holds for a straight line.
                if (!a || !b || e.centre || !e.via.empty()) {
                    continue;
                }
                const glm::vec2 ab = b->at - a->at;
                // `t` is how far along the edge the node projects, 0 at `a` and 1 at `b`. For an
                // edge from (0, 0) to (100, 0), a node at (40, 1) gives t = 0.4 and a distance of
                // 1 m, so it is accepted. At or beyond either end the piece is skipped, as the
                // split would leave nothing on one side.
                const float t = glm::dot(node.at - a->at, ab) / glm::dot(ab, ab);
                if (t <= 0 || t >= 1) {
                    continue;
                }
                const float d = glm::length(a->at + t * ab - node.at);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(ei);
                }
            }
            // `best` stays -1 when no candidate had the node between its ends, which gets a
            // different message from a node that is too far off. An accepted node keeps its own
            // position, so the road bends through it by up to 2 m.
            if (best < 0 || bestDistance > 2.0f) {
                error_ = file_ + ": " + NodeObject(ni) + ", field \"on\": " +
                         (best < 0 ? "there is no straight edge \"" + node.on +
                                         "\" with this node between its ends."
                                   : "the node lies " + std::to_string(int(bestDistance)) +
                                         " m off the edge \"" + node.on +
                                         "\"; it must lie on it (within 2 m).");
                return false;
            }
            // Copies, since the slot is overwritten and the push_back may move the vector. Both
            // halves inherit lanes, kind, parking and the rest. Splitting "a-b" at m replaces it
            // with "a-m" and appends "m-b"; a later node n on "a-b" that lies past m then splits
            // "m-b" into "m-n" and "n-b".
            EdgeDesc first = data_.edges[static_cast<std::size_t>(best)];
            EdgeDesc second = first;
            // Has to be read before `first.id` is changed, as the lookup goes by the old id.
            const std::string was =
                origin.count(first.id) ? origin[first.id] : std::string(first.id);
            first.to = node.id;
            first.id = first.from + "-" + first.to;
            second.from = node.id;
            second.id = second.from + "-" + second.to;
            origin[first.id] = was;
            origin[second.id] = was;
            data_.edges[static_cast<std::size_t>(best)] = first;
            data_.edges.push_back(second);
        }
        return true;
    }

    // Runs on the final edges, so grid edges and split pieces are held to the same rules as those
    // from the file. Later steps rely on it: afterwards, both ends of every edge exist and ids are
    // unique.
    bool CheckGraph() {
        std::set<std::string> ids;
        for (const EdgeDesc& e : data_.edges) {
            for (const auto& [field, node] : {std::pair{"from", &e.from}, {"to", &e.to}}) {
                if (!nodeIds_.count(*node)) {
                    error_ = file_ + ": " + EdgeObject(e) + ", field \"" + field +
                             "\": there is no node \"" + *node + "\" for the edge to end at.";
                    return false;
                }
            }
            if (e.from == e.to) {
                error_ = file_ + ": " + EdgeObject(e) +
                         ", field \"to\": an edge must join two different nodes.";
                return false;
            }
            if (!ids.insert(e.id).second) {
                error_ = file_ + ": " + EdgeObject(e) +
                         ", field \"id\": another edge already has this id.";
                return false;
            }
            if (e.centre) {
                // The pointers can't be null here: both ends were just found in `nodeIds_`, which
                // holds the id of each entry in `data_.nodes`.
                const glm::vec2 a = data_.FindNode(e.from)->at, b = data_.FindNode(e.to)->at;
                const float ra = glm::length(a - *e.centre), rb = glm::length(b - *e.centre);
                // The radii may differ by up to 1 m to allow for rounded coordinates: ends 50 m
                // and 50.5 m from the centre pass, 50 m and 52 m do not.
                if (std::abs(ra - rb) > 1.0f || ra < 5) {
                    error_ = file_ + ": " + EdgeObject(e) +
                             ", field \"centre\": both ends of an arc must lie at the same "
                             "distance from its centre (they lie " +
                             std::to_string(int(ra)) + " m and " + std::to_string(int(rb)) +
                             " m from it).";
                    return false;
                }
            }
        }
        return true;
    }

    bool ReadWater() {
        return EachObject(root_, "water", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("water", i));
            WaterDesc w;
            w.name = r.String("name", "");
            FieldReader f(v, file_, Named("water", w.name, "water", i));
            w.min = f.Point("min", {}, true);
            w.max = f.Point("max", {}, true);
            // Equal coordinates are refused too, so water always has an area. `y` of these points
            // is the world's z.
            if (f.ok() && (w.max.x <= w.min.x || w.max.y <= w.min.y)) {
                f.Fail("max", "each coordinate must be greater than the one in \"min\".");
            }
            if (!Done(r) || !Done(f)) {
                return false;
            }
            data_.water.push_back(w);
            return true;
        });
    }

    bool ReadDistricts() {
        return EachObject(root_, "districts", true, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("districts", i));
            DistrictDesc d;
            d.name = r.String("name", "", true);
            FieldReader f(v, file_, Named("district", d.name, "districts", i));
            d.kind = f.Choice("kind", "", kDistrictKinds, true);
            d.min = f.Point("min", {}, true);
            d.max = f.Point("max", {}, true);
            d.hub = f.String("hub", "", true);
            d.minHeight = f.Number("minHeight", d.minHeight, 3, 300);
            d.maxHeight = f.Number("maxHeight", d.maxHeight, 3, 300);
            d.surface = f.Choice("surface", "grass", {"grass", "concrete", "asphalt"});
            // Grid nodes are already in the set, so a hub may be one of them, such as "g2_1".
            if (f.ok() && !nodeIds_.count(d.hub)) {
                f.Fail("hub", "there is no node \"" + d.hub + "\".");
            }
            if (!Done(r) || !Done(f)) {
                return false;
            }
            data_.districts.push_back(d);
            return true;
        });
    }

    bool ReadBlocks() {
        return EachObject(root_, "blocks", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader f(v, file_, Indexed("blocks", i));
            BlockUse b;
            b.use = f.Choice("use", "", kBlockUses, true);
            b.name = f.String("name", "");
            b.facing = f.Choice("facing", "south", {"north", "south", "east", "west"});
            b.grid = f.String("grid", "");
            if (!b.grid.empty()) {
                // `g` is null after a failure as well as for an unknown prefix, so the ranges
                // below fall back to 0 and don't read through it. By then the reader already holds
                // an error and the block is dropped.
                const GridDesc* g = f.ok() ? data_.FindGrid(b.grid) : nullptr;
                if (f.ok() && !g) {
                    f.Fail("grid", "there is no grid with the prefix \"" + b.grid + "\".");
                }
                // Blocks lie between nodes, so there is one fewer each way: 5 columns of nodes
                // give blocks 0 to 3, hence the limit of columns - 2.
                b.column = f.Whole("column", 0, 0, g ? g->columns - 2 : 0, true);
                b.row = f.Whole("row", 0, 0, g ? g->rows - 2 : 0, true);
            } else {
                b.min = f.Point("min", {}, true);
                b.max = f.Point("max", {}, true);
                b.sidewalk = f.Number("sidewalk", 3.5f, 0, 10);
                b.district = f.String("district", "");
                if (f.ok() && (b.max.x - b.min.x < 10 || b.max.y - b.min.y < 10)) {
                    f.Fail("max", "a block must reach at least 10 m past \"min\" each way.");
                }
                if (f.ok() && !b.district.empty() && !data_.FindDistrict(b.district)) {
                    f.Fail("district", "there is no district \"" + b.district + "\".");
                }
            }
            if (!Done(f)) {
                return false;
            }
            data_.blocks.push_back(b);
            return true;
        });
    }

    // Returns true only if the reader had no earlier problem and the edge exists, so after true a
    // caller may dereference FindEdge. An edge that was split can no longer be found by its old
    // id; the file must name one of the pieces.
    bool CheckEdge(FieldReader& f, const char* field, const std::string& edge) {
        if (f.ok() && !data_.FindEdge(edge)) {
            f.Fail(field, "there is no edge \"" + edge + "\".");
        }
        return f.ok();
    }

    bool ReadProps() {
        return EachObject(root_, "props", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("props", i));
            PropDesc p;
            p.kind = r.Choice("kind", "", PropKinds(), true);
            // The kind stands in for a missing name, so messages about an unnamed prop still say
            // what it is.
            p.name = r.String("name", p.kind);
            FieldReader f(v, file_, Named("prop", p.name, "props", i));
            p.edge = f.String("edge", "");
            // The point is required only when no edge is given, since a prop beside an edge gets
            // its place from `edge`, `t` and `side`.
            p.at = f.Point("at", {}, p.edge.empty());
            p.size = f.Size("size", {});
            p.heading = f.Number("heading", 0, -360, 360);
            p.t = f.Number("t", 0.5f, 0, 1);
            p.side = f.Choice("side", "right", kSides);
            p.count = f.Whole("count", 0, 0, 500);
            p.colour = f.Colour("colour", glm::vec3(-1));
            p.source = static_cast<int>(i);
            if (!p.edge.empty()) {
                CheckEdge(f, "edge", p.edge);
            }
            if (!Done(r) || !Done(f)) {
                return false;
            }
            data_.props.push_back(p);
            return true;
        });
    }

    bool ReadParked() {
        return EachObject(root_, "parkedCars", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader f(v, file_, Indexed("parkedCars", i));
            ParkedRow p;
            p.edge = f.String("edge", "", true);
            p.side = f.Choice("side", "both", kSides);
            p.from = f.Number("from", p.from, 0, 1);
            p.to = f.Number("to", p.to, 0, 1);
            p.spacing = f.Number("spacing", p.spacing, 5.5f, 200);
            p.source = static_cast<int>(i);
            // The order of the && matters: CheckEdge has to succeed before the result of FindEdge
            // is dereferenced.
            if (CheckEdge(f, "edge", p.edge) && !data_.FindEdge(p.edge)->parking) {
                f.Fail("edge", "the edge \"" + p.edge + "\" has no parking strip to park in.");
            }
            if (f.ok() && p.to <= p.from) {
                f.Fail("to", "the row must end (\"to\") after it starts (\"from\").");
            }
            if (!Done(f)) {
                return false;
            }
            data_.parkedCars.push_back(p);
            return true;
        });
    }

    bool ReadSpawns() {
        // Collects the points by index because the file may list them in any order; walking the
        // map afterwards yields them sorted.
        std::map<int, SpawnDesc> byIndex;
        const bool ok =
            EachObject(root_, "spawnPoints", true, file_, error_, [&](const json& v, size_t i) {
                FieldReader r(v, file_, Indexed("spawnPoints", i));
                SpawnDesc s;
                s.index = r.Whole("index", -1, 0, 999, true);
                if (!Done(r)) {
                    return false;
                }
                FieldReader f(v, file_,
                              "spawn point " + std::to_string(s.index) + " (" +
                                  Indexed("spawnPoints", i) + ")");
                s.edge = f.String("edge", "", true);
                s.t = f.Number("t", 0.5f, 0, 1);
                s.toward = f.String("toward", "", true);
                s.lane = f.Whole("lane", 0, 0, 3);
                s.district = f.String("district", "");
                s.source = static_cast<int>(i);
                if (CheckEdge(f, "edge", s.edge)) {
                    const EdgeDesc& e = *data_.FindEdge(s.edge);
                    // The tests run from general to particular: `toward` must be an end of the
                    // edge, then the permitted end of a one-way road, and then the lane must
                    // exist. Lanes count from 0, so a road with 2 lanes each way takes 0 or 1.
                    if (s.toward != e.from && s.toward != e.to) {
                        f.Fail("toward", "\"" + s.toward + "\" is not an end of the edge \"" +
                                             s.edge + "\".");
                    } else if (e.oneway && s.toward != e.to) {
                        f.Fail("toward",
                               "the edge \"" + s.edge + "\" is one-way towards \"" + e.to + "\".");
                    } else if (s.lane >= (e.shared ? 1 : e.lanes)) {
                        f.Fail("lane", "the edge \"" + s.edge + "\" has only " +
                                           std::to_string(e.lanes) + " lane(s) each way.");
                    }
                }
                // Without this test the assignment below would silently replace the earlier point.
                if (f.ok() && byIndex.count(s.index)) {
                    f.Fail("index", "another spawn point already has this index.");
                }
                if (!Done(f)) {
                    return false;
                }
                byIndex[s.index] = s;
                return true;
            });
        if (!ok) {
            return false;
        }
        int expect = 0;
        // Indices 0, 1 and 3 stop at 3 with 2 expected, and the message names the missing 2.
        // Passing means that a point's index equals its position in `spawnPoints`.
        for (const auto& [index, s] : byIndex) {
            if (index != expect) {
                error_ = file_ + ": \"spawnPoints\" has no spawn point with the index " +
                         std::to_string(expect) + "; the indices must run from 0 without gaps.";
                return false;
            }
            data_.spawnPoints.push_back(s);
            ++expect;
        }
        return true;
    }

    bool ReadTraffic() {
        return EachObject(root_, "traffic", false, file_, error_, [&](const json& v, size_t i) {
            FieldReader r(v, file_, Indexed("traffic", i));
            TrafficDesc t;
            t.name = r.String("name", "");
            FieldReader f(v, file_, Named("traffic route", t.name, "traffic", i));
            t.route = f.Strings("route");
            t.blockGrid = f.String("grid", "");
            if (f.Has("block")) {
                const std::vector<int> b = f.Wholes("block", 0, 40);
                // The list must hold exactly a column and a row. Until it is accepted `t.block`
                // stays at -1, which the tests below read as "no block given".
                if (f.ok() && b.size() != 2) {
                    f.Fail("block", "must be [column, row] of a block of the grid.");
                } else if (f.ok()) {
                    t.block = {b[0], b[1]};
                }
            }
            t.loop = f.Flag("loop", true);
            t.lane = f.Whole("lane", 0, 0, 3);
            t.cars = f.Whole("cars", 2, 0, 40);
            t.speed = f.Number("speed", 10, 1, 40);
            t.source = static_cast<int>(i);
            if (f.ok() && t.route.empty() && t.block.x < 0) {
                f.FailObject("needs a \"route\" of nodes or a \"grid\" and \"block\".");
            }
            if (f.ok() && t.block.x >= 0) {
                const GridDesc* g = data_.FindGrid(t.blockGrid);
                if (!g) {
                    f.Fail("grid", "there is no grid with the prefix \"" + t.blockGrid + "\".");
                } else if (t.block.x > g->columns - 2 || t.block.y > g->rows - 2) {
                    f.Fail("block", "the grid \"" + t.blockGrid + "\" has no such block.");
                }
            }
            // Testing `f.ok()` in the condition ends the walk at the first bad step. Each node is
            // checked before the step leaving it, so the last node of an open route is checked as
            // well.
            for (std::size_t k = 0; f.ok() && k < t.route.size(); ++k) {
                if (!nodeIds_.count(t.route[k])) {
                    f.Fail("route", "there is no node \"" + t.route[k] + "\".");
                    break;
                }
                if (k + 1 == t.route.size() && !t.loop) {
                    break;
                }
                const std::string& a = t.route[k];
                // The modulo closes a loop: the route a, b, c is tested as a-b, b-c and c-a, while
                // an open one stops after b-c. Where an edge was split, the route has to list the
                // node in between, because no edge joins the old ends directly any more.
                const std::string& b = t.route[(k + 1) % t.route.size()];
                const EdgeDesc* e = data_.FindEdge(a + "-" + b);
                if (!e) {
                    f.Fail("route", "no edge joins \"" + a + "\" to \"" + b + "\".");
                } else if (e->oneway && e->from != a) {
                    // FindEdge matches either direction, so a one-way road has to be checked for
                    // being driven from its first node.
                    f.Fail("route",
                           "the edge \"" + e->id + "\" is one-way towards \"" + e->to + "\".");
                }
            }
            if (!Done(r) || !Done(f)) {
                return false;
            }
            data_.traffic.push_back(t);
            return true;
        });
    }

    bool ReadSwitches() {
        return EachObject(root_, "sectionSwitches", false, file_, error_,
                          [&](const json& v, size_t i) {
                              FieldReader f(v, file_, Indexed("sectionSwitches", i));
                              SectionSwitch s;
                              s.tag = f.Choice("tag", "", {"HighwayOne", "HighwayTwo"}, true);
                              s.edge = f.String("edge", "", true);
                              s.t = f.Number("t", 0.5f, 0, 1);
                              s.source = static_cast<int>(i);
                              // The result can be ignored because a missing edge leaves its error
                              // in `f`, which Done picks up next.
                              CheckEdge(f, "edge", s.edge);
                              if (!Done(f)) {
                                  return false;
                              }
                              data_.sectionSwitches.push_back(s);
                              return true;
                          });
    }

    // A reference, so the parsed document must outlive the Loader.
    const json& root_;
    std::string file_;
    std::string error_;
    WorldData data_;
    // The ids of explicit and grid nodes together, kept for quick existence tests. Add to it
    // wherever a node is added to `data_.nodes`.
    std::set<std::string> nodeIds_;
    // Runs parallel to `data_.nodes`; NodeObject indexes both with the same number, so they must
    // grow together and keep the same order.
    std::vector<int> nodeSource_; // index in "nodes", -1 for grid nodes
};

} // namespace

LoadedWorld ParseWorldData(const std::string& text, const std::filesystem::path& file) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Bad syntax, and also numbers too big for any type (1e400).
        LoadedWorld out;
        out.error = file.string() + ": not valid JSON (" + JsonParseProblem(e, text) + ").";
        return out;
    }
    // `root` is a local that lives until Run has returned, which the Loader's reference to it
    // needs.
    return Loader(root, file).Run();
}

LoadedWorld LoadWorldData(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = engine::ReadRegularFile(file, kMaxWorldFileBytes, error);
    // Tests whether there is a text at all, not whether it is empty; an empty file goes on to the
    // parser and is reported as invalid JSON.
    if (!text) {
        LoadedWorld out;
        out.error = error;
        return out;
    }
    return ParseWorldData(*text, file);
}

} // namespace brindor::world
