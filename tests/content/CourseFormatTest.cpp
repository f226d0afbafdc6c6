// Reading course files: broken ones fail with one sentence naming the file, the mission, the
// object and the field; the shipped ones all load against the shipped world; a mission whose
// course is bad ends at once saying it cannot be played, and the game refuses to start it.
#include "CourseFixture.h"
#include "content/CourseBuilders.h"
#include "content/CourseInfo.h"
#include "content/CourseKinds.h"
#include "content/CourseRefusal.h"
#include "content/GameData.h"
#include "content/world/World.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

using brindor::content::CourseEntry;
using brindor::content::ParseCourse;
using test::CourseFixture;

// One row of the table below: `text` goes to the loader, `what` labels the row in a failure
// message, and each string in `says` must turn up somewhere in the resulting error. The strings
// are searched for one by one, so their order is not checked, and the wording between them may
// change without breaking the row.
struct BadCourse {
    const char* what;
    const char* text;
    std::vector<const char*> says;
};

// The expected strings spell out a path to the fault: the object by its index and kind, then any
// nested place, then the field. Indexes count from 0, so `rings[1]` is the second ring, the one
// asking for start point 3 in a world that has only start point 0.
TEST(CourseFormat, ABadCourseFileSaysWhichFileMissionObjectAndFieldAreWrong) {
    // The numbers are chosen against the small world: an edge of 1000 m, one lane each way, a map
    // 3000 m across. An `along` of 1200 fits the map but runs off the edge, and the error says so.
    // An `along` of 5000 breaks both limits and the row expects the map message, so the map limit
    // has to be reported ahead of the edge's length. Lanes count from 0, which is why lane 1 is
    // refused on a road with one lane each way.
    const BadCourse cases[] = {
        {"not JSON", R"({"mission": 5, "objects": [)", {"fixture.json: not valid JSON"}},
        {"a missing field",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-B", "along": 40}]})",
         {"fixture.json: mission 5, objects[0] (stand) has no field \"toward\""}},
        {"an unknown kind",
         R"({"mission": 5, "objects": [{"kind": "helipad", "at": [0, 0]}]})",
         {"objects[0], field \"kind\"", "no kind \"helipad\"", "\"stand\", \"rings\""}},
        {"an unknown road",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-Z", "toward": "Z", "along": 4}]})",
         {"objects[0] (stand), field \"edge\"", "no edge \"A-Z\""}},
        {"a node the edge does not reach",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-B", "toward": "C", "along": 9}]})",
         {"field \"toward\"", "between \"A\" and \"B\""}},
        {"a place past the end of its edge",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-B", "toward": "B", "along": 1200}]})",
         {"field \"along\"", "1200 m is off edge \"A-B\", which is 1000 m long"}},
        {"a lane the road does not have",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-B", "toward": "B", "lane": 1, "along": 9}]})",
         {"field \"lane\"", "1 lane(s) each way"}},
        {"an empty ring list",
         R"({"mission": 5, "objects": [{"kind": "rings", "rings": []}]})",
         {"objects[0] (rings), field \"rings\"", "is empty"}},
        {"a bad ring in the list",
         R"({"mission": 5, "objects": [{"kind": "rings", "rings": [{"spawn": 0, "along": 20}, {"spawn": 3}]}]})",
         {"objects[0] (rings), rings[1], field \"spawn\""}},
        {"a bay the bus cannot fit in",
         R"({"mission": 5, "objects": [{"kind": "bay", "at": [0, -50], "size": [3, 10]}]})",
         {"objects[0] (bay), field \"size\"", "too small for the largest bus", "13.5 m"}},
        {"no objects",
         R"({"mission": 5, "objects": []})",
         {"mission 5, field \"objects\"", "is empty"}},
        {"another mission's course",
         R"({"mission": 6, "objects": [{"kind": "stand", "spawn": 0}]})",
         {"mission 5, field \"mission\"", "says it is mission 6"}},
        {"no place",
         R"({"mission": 5, "objects": [{"kind": "waypoint"}]})",
         {"objects[0] (waypoint) has no place"}},
        {"a point off the map",
         R"({"mission": 5, "objects": [{"kind": "waypoint", "at": [0, 4000]}]})",
         {"field \"at\"", "outside the world"}},
        {"a stop without its pick-up",
         R"({"mission": 5, "objects": [{"kind": "stop", "destination": {"spawn": 0, "along": 90}}]})",
         {"objects[0] (stop), field \"pickUp\"", "is missing"}},
        {"a stop whose place is not an object",
         R"({"mission": 5, "objects": [{"kind": "stop", "pickUp": 40, "destination": {"spawn": 0}}]})",
         {"objects[0] (stop), field \"pickUp\"", "must be a place in braces"}},
        {"a stop's destination off its road",
         R"({"mission": 5, "objects": [{"kind": "stop", "pickUp": {"spawn": 0, "along": 40},
             "destination": {"edge": "A-B", "toward": "B", "along": 1500}}]})",
         {"objects[0] (stop), destination, field \"along\"", "off edge \"A-B\""}},
        {"a bad tour place",
         R"({"mission": 5, "objects": [{"kind": "stop", "pickUp": {"spawn": 0, "along": 40},
             "via": [{"spawn": 0, "along": 90}, {"edge": "A-Z", "toward": "Z", "along": 5}],
             "destination": {"spawn": 0, "along": 300}}]})",
         {"objects[0] (stop), via[1], field \"edge\""}},
        {"shelters that are not two flags",
         R"({"mission": 5, "objects": [{"kind": "stop", "pickUp": {"spawn": 0, "along": 40},
             "destination": {"spawn": 0, "along": 300}, "shelters": [true]}]})",
         {"objects[0] (stop), field \"shelters\"", "two of true or false"}},
        {"a cargo run without its drop-off",
         R"({"mission": 5, "objects": [{"kind": "cargo", "loading": {"spawn": 0, "along": 40}}]})",
         {"objects[0] (cargo), field \"dropOff\"", "is missing"}},
        {"cargo bays the bus cannot fit in",
         R"({"mission": 5, "objects": [{"kind": "cargo", "loading": {"spawn": 0, "along": 40},
             "dropOff": {"spawn": 0, "along": 300}, "size": [4, 12]}]})",
         {"objects[0] (cargo), field \"size\"", "too small for the largest bus"}},
        {"traffic through a node that is not on the road",
         R"({"mission": 5, "objects": [{"kind": "traffic", "route": ["A", "Q"]}]})",
         {"objects[0] (traffic), field \"route\"", "node \"Q\", which is not on the road"}},
        {"traffic with one node to drive",
         R"({"mission": 5, "objects": [{"kind": "traffic", "route": ["A"], "loop": false}]})",
         {"objects[0] (traffic), field \"route\"", "at least two nodes"}},
        {"traffic between nodes no road joins",
         R"({"mission": 5, "objects": [{"kind": "traffic", "route": ["A", "B", "B"]}]})",
         {"objects[0] (traffic), field \"route\"", "no road from \"B\" to \"B\""}},
        {"traffic without a route",
         R"({"mission": 5, "objects": [{"kind": "traffic", "cars": 3}]})",
         {"objects[0] (traffic)", "\"route\""}},
        {"the other bus with no room to drive off",
         R"({"mission": 5, "objects": [{"kind": "barrier", "spawn": 0, "along": 40,
             "otherBus": {"route": ["A", "B"], "along": 990}}]})",
         {"objects[0] (barrier), otherBus, field \"along\"", "no room to drive off"}},
        {"the other bus on a road that is not there",
         R"({"mission": 5, "objects": [{"kind": "barrier", "spawn": 0, "along": 40,
             "otherBus": {"route": ["A", "Z"], "along": 90}}]})",
         {"objects[0] (barrier), otherBus, field \"route\"", "node \"Z\""}},
        {"a sky cycle of four skies",
         R"({"mission": 5, "objects": [{"kind": "sky", "gates": [{"spawn": 0, "along": 40}],
             "skies": ["Day", "Dusk", "Night", "Noon"]}]})",
         {"objects[0] (sky), field \"skies\"", "exactly five"}},
        {"a sky that is not one",
         R"({"mission": 5, "objects": [{"kind": "sky", "gates": [{"spawn": 0, "along": 40}],
             "skies": ["Day", "Dusk", "Purple", "Night", "Noon"]}]})",
         {"objects[0] (sky), field \"skies\"", "\"Purple\", which is not a sky"}},
        {"a sky cycle without gates",
         R"({"mission": 5, "objects": [{"kind": "sky"}]})",
         {"objects[0] (sky), field \"gates\"", "is missing"}},
        {"a sky gate off its road",
         R"({"mission": 5, "objects": [{"kind": "sky", "gates": [{"spawn": 0, "along": 40},
             {"edge": "A-B", "toward": "B", "along": 1400}]}]})",
         {"objects[0] (sky), gates[1], field \"along\""}},
        {"view gates without their second gate",
         R"({"mission": 5, "objects": [{"kind": "viewGates", "one": {"spawn": 0, "along": 40}}]})",
         {"objects[0] (viewGates), field \"two\"", "is missing"}},
        // Every place, distance and size stays within the loaded map (3000 m across here).
        {"a distance along a road beyond the map",
         R"({"mission": 5, "objects": [{"kind": "stand", "edge": "A-B", "toward": "B", "along": 5000}]})",
         {"objects[0] (stand), field \"along\"",
          "5000 m reaches beyond the map, which is 3000 m across"}},
        {"a distance from a start point beyond the map",
         R"({"mission": 5, "objects": [{"kind": "rings", "rings": [{"spawn": 0, "along": -1e7}]}]})",
         {"objects[0] (rings), rings[0], field \"along\"", "reaches beyond the map"}},
        {"a tour place's distance beyond the map",
         R"({"mission": 5, "objects": [{"kind": "stop", "pickUp": {"spawn": 0, "along": 40},
             "via": [{"spawn": 0, "along": 4e4}], "destination": {"spawn": 0, "along": 300}}]})",
         {"objects[0] (stop), via[0], field \"along\"", "reaches beyond the map"}},
        {"a waypoint larger than the map",
         R"({"mission": 5, "objects": [{"kind": "waypoint", "spawn": 0, "along": 40, "size": [8, 3500]}]})",
         {"objects[0] (waypoint), field \"size\"",
          "8 m by 3500 m is larger than the map, which is 3000 m across"}},
        {"a bay larger than the map",
         R"({"mission": 5, "objects": [{"kind": "bay", "at": [0, -50], "size": [5000, 20]}]})",
         {"objects[0] (bay), field \"size\"", "larger than the map"}},
        {"cargo bays larger than the map",
         R"({"mission": 5, "objects": [{"kind": "cargo", "loading": {"spawn": 0, "along": 40},
             "dropOff": {"spawn": 0, "along": 300}, "size": [6, 19000]}]})",
         {"objects[0] (cargo), field \"size\"", "larger than the map"}},
    };
    // The rows share one world and one road network, so changing the length, lanes or size in
    // StraightRoadWorld also changes which rows fail and the figures their messages quote.
    const auto world = test::StraightRoadWorld();
    const brindor::world::RoadNetwork roads(world);
    for (const BadCourse& c : cases) {
        // The name and the mission number are passed beside the text. The name is what the
        // messages open with, and 5 is the mission the caller wants, so the row whose text says 6
        // is refused for the mismatch although its object is a plain stand.
        const auto loaded = ParseCourse(c.text, "fixture.json", 5, {world, roads});
        // This is an EXPECT, so a row that wrongly loads is reported and the loop still goes on to
        // the remaining rows.
        EXPECT_FALSE(loaded.ok()) << c.what;
        for (const char* part : c.says) {
            // `find` gives npos when the string is absent. The failure prints the row's label, the
            // missing string and the whole error, which is enough to tell a reworded message from
            // a different fault being reported.
            EXPECT_NE(loaded.error.find(part), std::string::npos)
                << c.what << ": \"" << part << "\" not in: " << loaded.error;
        }
    }
}

// Each row holds a small object with '@' where the wrong name belongs. The loop puts the long name
// there, loads the result, and checks three things in the error: the field is named, the name
// appears in its cut form, and the whole sentence stays short.
TEST(CourseFormat, ANameTheFileGetsWrongIsEchoedCutShort) {
    // Every name the loader quotes back from the file, 5000 characters long: the sentence
    // stays short, with the name's start and "...".
    const std::string longName(5000, 'Q');
    // The cut form is 37 letters and three dots, 40 characters between the quotes. Because the
    // opening quote, the dots and the closing quote are part of the search, a cut one letter
    // longer or shorter does not match.
    const std::string cut = "\"" + longName.substr(0, 37) + "...\"";
    // `field` is the field the error must name, and `object` needs an '@' in it. The rest of the
    // object has to be valid, or another fault could be reported first: the `skies` row lists five
    // names because any other count is refused for the count itself.
    const struct {
        const char* field;
        std::string object;
    } cases[] = {
        {"kind", R"({"kind": "@"})"},
        {"edge", R"({"kind": "stand", "edge": "@", "toward": "B", "along": 9})"},
        {"toward", R"({"kind": "stand", "edge": "A-B", "toward": "@", "along": 9})"},
        {"node", R"({"kind": "stand", "node": "@"})"},
        {"route", R"({"kind": "traffic", "route": ["A", "@"]})"},
        {"skies", R"({"kind": "sky", "gates": [{"spawn": 0, "along": 40}],
                      "skies": ["Day", "Sunset", "Dusk", "Night", "@"]})"},
    };
    const auto world = test::StraightRoadWorld();
    const brindor::world::RoadNetwork roads(world);
    for (const auto& c : cases) {
        // The table is const, so the long name goes into a copy.
        std::string object = c.object;
        // Only the first '@' is replaced. A row without one would make `replace` throw, since
        // `find` would then return npos, a position past the end of the string.
        object.replace(object.find('@'), 1, longName);
        const auto loaded = ParseCourse(R"({"mission": 5, "objects": [)" + object + "]}",
                                        "fixture.json", 5, {world, roads});
        // The checks after this read the error text, which means something only when loading
        // failed, so a row that loads stops the test here.
        ASSERT_FALSE(loaded.ok()) << c.field;
        // Both quotes are part of the search, so a longer field name that merely begins the same
        // way does not count.
        EXPECT_NE(loaded.error.find("field \"" + std::string(c.field) + "\""), std::string::npos)
            << loaded.error.substr(0, 300);
        // The error is printed only up to 300 characters, so that a name echoed in full does not
        // flood the test output with 5000 letters.
        EXPECT_NE(loaded.error.find(cut), std::string::npos) << loaded.error.substr(0, 300);
        // The quoted name takes 42 characters of the 400, leaving the rest for the file, mission,
        // object and field. An uncut name of 5000 could not fit, wherever in the sentence it was
        // repeated.
        EXPECT_LT(loaded.error.size(), 400u) << c.field;
    }
}

// The kinds the loader knows and the builders are two separate lists matched by name, so a new
// kind has to be added to both. The test walks each list and looks every name up in the other.
TEST(CourseFormat, EveryKindThatLoadsHasABuilderAndNoBuilderLacksAKind) {
    // A kind without a builder would load and then build nothing: a course with no target.
    for (const auto& kind : brindor::content::CourseKinds()) {
        EXPECT_NE(brindor::content::FindCourseBuilder(kind.name), nullptr) << kind.name;
    }
    // The other direction catches a builder left behind when a kind is renamed or removed: the
    // loader refuses unknown kinds, so no course file could ask for it.
    for (const auto& builder : brindor::content::CourseBuilders()) {
        EXPECT_NE(brindor::content::FindCourseKind(builder.name), nullptr) << builder.name;
    }
}

// The shipped files are checked against the shipped world rather than the fixture's road, so
// moving or renaming a road in the world data can fail this test without a course file having
// changed.
TEST(CourseFormat, EveryShippedCourseLoadsAgainstTheShippedWorld) {
    const auto& world = brindor::world::GameWorldData();
    const brindor::world::RoadNetwork roads(world);
    const auto all = brindor::content::LoadCourses(SHIPPED_DATA, {world, roads});
    int loaded = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Only Bad is a failure here. An entry that is neither Bad nor Loaded passes, as a mission
        // may have no course.
        EXPECT_NE(all[i].state, CourseEntry::State::Bad) << all[i].error;
        loaded += all[i].state == CourseEntry::State::Loaded ? 1 : 0;
    }
    // Without this the test would pass with nothing loaded at all, since the loop accepts entries
    // that are not Loaded.
    EXPECT_GT(loaded, 0);
    // The file names the mission it is for.
    EXPECT_EQ(brindor::content::CourseFile("data", 5),
              std::filesystem::path("data/courses/mission05.json"));
}

TEST(CourseFormat, AMissionWithABadCourseEndsAtOnceSayingItCannotBePlayed) {
    // The fixture's own course is a good one and serves only to set up the scene, with the mission
    // manager and its fail text. The bad entry goes to a second layout, L7.
    CourseFixture f(R"({"mission": 5, "objects": [{"kind": "stand", "spawn": 0, "along": 30}]})");
    CourseEntry bad;
    // The entry is filled in by hand, so the test covers what happens to a refused course and does
    // not depend on what the loader finds wrong.
    bad.state = CourseEntry::State::Bad;
    bad.error = "courses/mission07.json: mission 7, objects[0] (stand), field \"edge\": ...";
    auto& layout = f.scene().CreateObject("L7");
    brindor::content::BuildMissionLayout(layout, bad, f.roads, {0, 0, 0}, 0, {});
    f.Frames(2);
    // The fixture's constructor clears this static flag, so it cannot be left over from an earlier
    // test.
    EXPECT_TRUE(brindor::General::_gameOver);
    // The player is shown the fixed reason, while the loader's detailed sentence is kept on the
    // layout's CourseInfo, checked below.
    EXPECT_EQ(f.failReason->text, brindor::content::CourseRefusal::kReason);
    const auto* info = layout.GetComponent<brindor::content::CourseInfo>();
    ASSERT_NE(info, nullptr);
    // `sourceName` is compared as text with STREQ; a plain EXPECT_EQ on C strings would compare
    // pointers.
    EXPECT_STREQ(info->sourceName(), "refused");
    EXPECT_EQ(info->error, bad.error);
    // CourseInfo is a component of the layout itself, so it can be there while the layout has no
    // children.
    EXPECT_TRUE(layout.children().empty()) << "nothing of the course is built";
}

// With the refused layout in the test above, this covers the three source names. The fixture's
// layout comes from a parsed course, and the second one from an entry left at its defaults, which
// is neither Loaded nor Bad.
TEST(CourseFormat, EveryLayoutSaysWhetherItPlaysACourseOrTheTestStand) {
    CourseFixture f(
        R"({"mission": 5, "objects": [{"kind": "rings", "rings": [{"spawn": 0, "along": 30}]},
        {"kind": "stand", "spawn": 0, "along": 90}]})");
    ASSERT_TRUE(f.course.ok()) << f.course.error;
    const auto* info = f.layout->GetComponent<brindor::content::CourseInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->sourceName(), "course");
    // The kinds are expected in the order the file lists its objects.
    EXPECT_EQ(info->kinds, (std::vector<std::string>{"rings", "stand"}));
    auto& standIn = f.scene().CreateObject("L9");
    brindor::content::BuildMissionLayout(standIn, CourseEntry{}, f.roads, {1.75f, 0, -5}, 0, {});
    EXPECT_STREQ(standIn.GetComponent<brindor::content::CourseInfo>()->sourceName(), "stand-in");
}

} // namespace
