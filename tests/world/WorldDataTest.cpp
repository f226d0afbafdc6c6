// Reading world.json: the shipped description, and broken ones that must say in one sentence
// which file, which object and which field are wrong.
#include "content/world/WorldData.h"

#include "content/world/World.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

using brindor::world::LoadWorldData;
using brindor::world::ParseWorldData;
using nlohmann::json;

namespace {

// Checks how world JSON is turned into data: once on the shipped file, then on copies of it
// spoiled one field at a time, then on text that cannot be read at all. The spoiling tests parse
// the shipped file, change the document in memory and dump it back to text, so just one thing is
// wrong in each. Parse failures are read from the returned error, while the last test writes a
// spoiled file to disk and expects the process itself to exit.
json Shipped() {
    std::ifstream in(SHIPPED_WORLD);
    return json::parse(in);
}

// Finds an element of a list by its "id" or "name".
json& Named(json& list, const std::string& key, const std::string& value) {
    // Iterates by reference, so callers edit the document itself. The first match wins: when
    // several edges share a "from", their order in the file decides which one is spoiled.
    for (auto& e : list) {
        // The empty default lets an element without the key be passed over instead of throwing.
        if (e.value(key, "") == value) {
            return e;
        }
    }
    throw std::runtime_error("no " + value);
}

} // namespace

TEST(WorldData, TheShippedWorldLoadsWithItsGridsExpandedAndEdgesSplit) {
    const auto loaded = LoadWorldData(SHIPPED_WORLD);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const auto& d = loaded.data;
    EXPECT_EQ(d.spawnPoints.size(), static_cast<std::size_t>(brindor::world::kSpawnPointCount));
    // Each spawn point's index must equal its position in the list, so code may look one up by
    // subscript.
    for (std::size_t i = 0; i < d.spawnPoints.size(); ++i) {
        EXPECT_EQ(d.spawnPoints[i].index, static_cast<int>(i));
    }
    // The grid's nodes and streets are there...
    ASSERT_NE(d.FindNode("C0_0"), nullptr);
    ASSERT_NE(d.FindNode("C8_7"), nullptr);
    EXPECT_EQ(d.FindNode("C4_3")->junction, "signals"); // where the two avenues cross
    ASSERT_NE(d.FindEdge("C2_3-C3_3"), nullptr);
    EXPECT_EQ(d.FindEdge("C2_3-C3_3")->lanes, 2);
    EXPECT_EQ(d.FindEdge("C2_2-C3_2")->lanes, 1);
    // ...and the depot lane's gate split the street it opens on.
    EXPECT_EQ(d.FindEdge("C0_0-C1_0"), nullptr);
    // The whole edge C0_0-C1_0 is replaced by two that meet at DepotN, and the second half must
    // still have parking.
    ASSERT_NE(d.FindEdge("C0_0-DepotN"), nullptr);
    ASSERT_NE(d.FindEdge("DepotN-C1_0"), nullptr);
    EXPECT_TRUE(d.FindEdge("DepotN-C1_0")->parking);
}

// One way to spoil the world: a label for the trace, the edit to make, and the fragments the error
// must contain.
struct BadWorld {
    const char* what;
    std::function<void(json&)> spoil;
    std::vector<const char*> says; // the object and the field the message must name
};

TEST(WorldData, ABrokenDescriptionNamesTheFileTheObjectAndTheField) {
    const std::vector<BadWorld> cases = {
        {"a node without its place",
         [](json& j) { Named(j["nodes"], "id", "R_N1").erase("at"); },
         {"node \"R_N1\"", "\"at\""}},
        {"lanes in words",
         [](json& j) { Named(j["edges"], "from", "R_W1")["lanes"] = "two"; },
         {"edge \"R_W1-RW_N\"", "\"lanes\"", "whole number"}},
        {"an edge to nowhere",
         [](json& j) {
             // The edge has no id of its own; the message must name it by its two ends, as
             // B3-Nowhere.
             j["edges"].push_back({{"from", "B3"}, {"to", "Nowhere"}});
         },
         {"edge \"B3-Nowhere\"", "\"to\"", "Nowhere"}},
        {"a spawn point facing away from its edge",
         [](json& j) { j["spawnPoints"][3]["toward"] = "C0_0"; },
         {"spawn point 3", "\"toward\""}},
        {"a spawn point on a lane that is not there",
         [](json& j) { j["spawnPoints"][5]["lane"] = 2; },
         {"spawn point 5", "\"lane\""}},
        {"a gap in the spawn points",
         [](json& j) { j["spawnPoints"].erase(7); },
         {"\"spawnPoints\"", "index 7"}},
        {"a prop of no known kind",
         [](json& j) { j["props"][0]["kind"] = "castle"; },
         {"props[0]", "\"kind\"", "castle"}},
        {"water turned inside out",
         [](json& j) {
             j["water"][1]["max"] = {-1400, -500};
         },
         {"water \"Container Basin\"", "\"max\""}},
        {"parked cars where there is no parking",
         [](json& j) {
             j["parkedCars"].push_back({{"edge", "B2-B3"}});
         },
         {"parkedCars[", "\"edge\"", "B2-B3"}},
        {"traffic across a missing road",
         [](json& j) {
             // A braced pair of plain strings becomes a JSON array, so the route is a list of two
             // nodes.
             j["traffic"].push_back({{"name", "Lost"}, {"route", {"C0_0", "C5_5"}}});
         },
         {"traffic route \"Lost\"", "\"route\""}},
        {"a district whose hub is no node",
         [](json& j) { j["districts"][0]["hub"] = "Q9"; },
         {"district \"City\"", "\"hub\""}},
        {"an arc whose ends are not on one circle",
         [](json& j) {
             // Both ends of an arc must be equally far from its centre, so moving the centre alone
             // breaks it.
             Named(j["edges"], "from", "RN_E")["centre"] = {700, -760};
         },
         {"edge \"RN_E-RE_N\"", "\"centre\""}},
        {"a size that is text",
         [](json& j) { j["size"] = "big"; },
         {"top-level object", "\"size\""}},
    };
    for (const BadWorld& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case so that one edit never carries over into the next.
        json j = Shipped();
        c.spoil(j);
        const auto loaded = ParseWorldData(j.dump(), "data/world.json");
        ASSERT_FALSE(loaded.ok());
        const std::string& e = loaded.error;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(e.rfind("data/world.json: ", 0), 0u) << e;
        for (const char* part : c.says) {
            EXPECT_NE(e.find(part), std::string::npos) << e << "\n  should name: " << part;
        }
        EXPECT_EQ(e.find('\n'), std::string::npos) << "one sentence: " << e;
        EXPECT_EQ(e.back(), '.') << e;
    }
}

TEST(WorldData, TextThatIsNotJsonOrAMissingFileIsRefused) {
    EXPECT_NE(ParseWorldData("{\"nodes\": [", "w.json").error.find("w.json: not valid JSON"),
              std::string::npos);
    EXPECT_NE(LoadWorldData("/nonexistent/world.json").error.find("could not be opened"),
              std::string::npos);
}

TEST(WorldDataDeathTest, TheGameStopsWithTheMessageWhenItsWorldIsBroken) {
    // In this style the child process runs the test again from its start, so it makes its own
    // directory and broken file before reaching the exit check.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/brindor-world-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    json j = Shipped();
    Named(j["edges"], "from", "B3")["to"] = "Nowhere";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // world is loaded.
    std::ofstream(std::string(dir) + "/world.json") << j.dump();
    setenv("BRINDOR_DATA_DIR", dir, 1);
    EXPECT_EXIT(brindor::world::GameWorldData(), testing::ExitedWithCode(1),
                "world.json: edge \"B3-Nowhere\".*\"to\"");
    // Later tests in the same process must not look for their data in the broken directory.
    unsetenv("BRINDOR_DATA_DIR");
}
