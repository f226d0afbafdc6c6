/*
 * Checks the loaders for the garage's bus records and for the level selection rows, first against
 * the shipped data and then against broken input. Buses and Missions build a complete valid file
 * as text, with one entry swapped if asked; WriteTemp puts that text on disk and the loader reads
 * it back. A failed load must name both the file and the offending field or problem, so each bad
 * case carries the words to look for in the error.
 */
#include "content/menu/MenuData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace menus_test {
namespace {

namespace fs = std::filesystem;
using brindor::content::LoadBusRecords;
using brindor::content::LoadLevelSelection;

const fs::path kShipped = SHIPPED_DATA;

// The stream is a temporary, closed at the end of its statement, so the text is on disk before the
// path is returned. The same name gives the same path, and each call overwrites the last one.
fs::path WriteTemp(const std::string& name, const std::string& text) {
    const fs::path file = fs::temp_directory_path() / ("brindor-menudata-" + name);
    std::ofstream(file) << text;
    return file;
}

// The six records with one of them replaced.
std::string Buses(int replaced = -1, const std::string& with = "") {
    const char* rows[6] = {R"({"name": "Depot Bus", "key": "BUS1", "price": 0})",
                           R"({"name": "Coach", "key": "BUS2", "price": 3000})",
                           R"({"name": "Open-Top", "key": "BUS3", "price": 6500})",
                           R"({"name": "Urban Bus", "key": "BUS4", "price": 11000})",
                           R"({"name": "City Bus", "key": "BUS5", "price": 16000})",
                           R"({"name": "Cargo Bus", "key": "BUS6", "price": 25000})"};
    std::string s = "{\"buses\": [";
    for (int i = 0; i < 6; ++i) {
        // The index counts from 0, and the default of -1 matches no row, which leaves the file
        // valid.
        s += (i ? ", " : "") + (i == replaced ? with : std::string(rows[i]));
    }
    return s + "]}";
}

// Fifty rows with one of them replaced.
std::string Missions(int replaced = -1, const std::string& with = "") {
    std::string s = "{\"missions\": [";
    for (int m = 1; m <= 50; ++m) {
        const std::string row = "{\"mission\": " + std::to_string(m) +
                                R"(, "expectedBus": null, "offeredBus": null, "kind": "ring"})";
        // Here m counts missions from 1 while replaced counts rows from 0: Missions(4, ...) swaps
        // the row of mission 5.
        s += (m > 1 ? ", " : "") + (m - 1 == replaced ? with : row);
    }
    return s + "]}";
}

TEST(MenuData, TheShippedBusesCostMoreAlongTheGarageAndTheFirstPurchaseTakesSomeMissions) {
    auto r = LoadBusRecords(kShipped / "buses.json");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.value.size(), 6u);
    EXPECT_EQ(r.value[0].price, 0);
    // Begins with bus 2 against bus 1. Bus 0 is free, and the coach's price is held in place by
    // the coin sums below.
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_GT(r.value[i].price, r.value[i - 1].price) << r.value[i].name;
    }
    // 1000 coins to start with and missions 1-3's rewards do not buy the coach; a fourth does.
    auto score = brindor::content::LoadScoreTable(kShipped / "score.json");
    ASSERT_TRUE(score.ok());
    // The score table counts from 0, so entries 0 to 2 are the rewards of missions 1 to 3.
    const int afterThree = 1000 + score.value[0] + score.value[1] + score.value[2];
    EXPECT_LT(afterThree, r.value[1].price);
    EXPECT_GE(afterThree + score.value[3], r.value[1].price);
}

TEST(MenuData, BadBusFilesFailWithASentenceNamingTheField) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // A key is tied to its position, so BUS7 in row 1 is refused with the BUS2 that belongs there.
    // The first bus must cost nothing, so a price of 10 is refused there although it would be a
    // valid number elsewhere.
    const Case cases[] = {
        {R"({"buses": []})", "0 entries"},
        {Buses(1, R"({"name": "Coach", "key": "BUS7", "price": 3000})"), "must be \"BUS2\""},
        {Buses(2, R"({"name": "Open-Top", "key": "BUS3", "price": -4})"), "bus 2, field \"price\""},
        {Buses(0, R"({"name": "Depot Bus", "key": "BUS1", "price": 10})"), "always owned"},
        {Buses(3, R"({"key": "BUS4", "price": 11000})"), "bus 3 has no field \"name\""},
        {R"({"coaches": []})", "\"buses\" array"},
        {R"({"buses": [)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto file = WriteTemp("buses.json", c.text);
        auto r = LoadBusRecords(file);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        // A failed load hands back no records at all, not even the rows before the bad one.
        EXPECT_TRUE(r.value.empty());
        fs::remove(file);
    }
}

TEST(MenuData, BadLevelSelectionFilesFailWithASentenceNamingTheRow) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // Besides the row order and the known kinds, the rows check the pair of buses: 5 expected with
    // 5 offered is refused, and so is one bus given beside a null.
    const Case cases[] = {
        {R"({"missions": [{"mission": 1, "expectedBus": null, "offeredBus": null, "kind": "ring"}]})",
         "1 rows"},
        {Missions(4, R"({"mission": 6, "expectedBus": null, "offeredBus": null, "kind": "ring"})"),
         "missions[4], field \"mission\": must be 5"},
        {Missions(9, R"({"mission": 10, "expectedBus": 8, "offeredBus": 1, "kind": "ring"})"),
         "missions[9], field \"expectedBus\""},
        {Missions(9, R"({"mission": 10, "expectedBus": 5, "offeredBus": 5, "kind": "ring"})"),
         "missions[9], field \"offeredBus\""},
        {Missions(9, R"({"mission": 10, "expectedBus": 2, "offeredBus": null, "kind": "ring"})"),
         "both or neither"},
        {Missions(9, R"({"mission": 10, "expectedBus": null, "offeredBus": null, "kind": "race"})"),
         "missions[9], field \"kind\""},
        {Missions(9, R"({"mission": 10, "offeredBus": null, "kind": "ring"})"),
         "field \"expectedBus\""},
    };
    for (const Case& c : cases) {
        const auto file = WriteTemp("level_selection.json", c.text);
        auto r = LoadLevelSelection(file);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        fs::remove(file);
    }
    // The untouched fifty rows do load, so the failures above that swap a row come from that row
    // and not from the text around it.
    EXPECT_TRUE(LoadLevelSelection(WriteTemp("level_selection.json", Missions())).ok());
}

} // namespace
} // namespace menus_test
