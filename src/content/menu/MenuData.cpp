/*
 * Reads the menu's two JSON tables into typed records and checks them against the rules the menus
 * and saved games rely on. Both loaders work alike: parse the file, check the outer shape and the
 * number of entries, then go through the rows with a FieldReader and stop at the first bad one.
 * Problems come back as text in the result's `error`, naming the file, so callers have to look at
 * that before using the value.
 */
#include "content/menu/MenuData.h"

#include "content/world/JsonFields.h"
#include "state/Keys.h"

namespace brindor::content {

namespace {

constexpr int kMaxPrice = 100'000'000;

// A field that may be null (no bus): `none` for null, else a whole number in min..max.
int NullableBus(world::FieldReader& row, const nlohmann::json& value, const char* field, int none,
                int min, int max) {
    // The order of the tests matters: looking up a missing key in a const JSON object is
    // undefined, so `contains` comes first. A missing field is not treated as null; it goes on to
    // `Whole`.
    if (value.is_object() && value.contains(field) && value[field].is_null()) {
        return none;
    }
    return row.Whole(field, none, min, max, true);
}

} // namespace

Loaded<std::vector<BusRecord>> LoadBusRecords(const std::filesystem::path& file) {
    Loaded<std::vector<BusRecord>> r;
    auto json = ReadJson(file);
    if (!json.ok()) {
        r.error = json.error;
        return r;
    }
    const std::string where = file.string() + ": ";
    if (!json.value.is_object() || !json.value.contains("buses") ||
        !json.value["buses"].is_array()) {
        r.error = where + "the top-level object needs a \"buses\" array of the six garage buses.";
        return r;
    }
    const auto& list = json.value["buses"];
    // Checked before the loop, which uses the same index for `kBusOwnership`.
    if (list.size() != keys::kBusCount) {
        r.error = where + "\"buses\" has " + std::to_string(list.size()) +
                  " entries; the garage has exactly 6 buses.";
        return r;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        world::FieldReader row(list[i], file.string(), "bus " + std::to_string(i));
        BusRecord b;
        b.name = row.String("name", "", true);
        b.key = row.String("key", "", true);
        b.price = row.Whole("price", 0, 0, kMaxPrice, true);
        // The key must match its position, so swapping two valid entries also fails. Testing
        // `row.ok()` first keeps an earlier error on the row from being replaced by this one.
        if (row.ok() && b.key != keys::kBusOwnership[i]) {
            row.Fail("key", std::string("must be \"") + keys::kBusOwnership[i] +
                                "\" (the saved key of garage bus " + std::to_string(i) + ").");
        }
        if (row.ok() && i == 0 && b.price != 0) {
            row.Fail("price", "must be 0: the first bus is always owned.");
        }
        if (!row.ok()) {
            r.error = row.error();
            // Drops the buses already read, so a failed load carries no partial list.
            r.value.clear();
            return r;
        }
        r.value.push_back(std::move(b));
    }
    return r;
}

// The result is a fixed array filled in place. After a failure the rows read so far stay in it, so
// a filled row is no sign of success.
Loaded<std::array<LevelSelectionRow, 50>> LoadLevelSelection(const std::filesystem::path& file) {
    Loaded<std::array<LevelSelectionRow, 50>> r;
    auto json = ReadJson(file);
    if (!json.ok()) {
        r.error = json.error;
        return r;
    }
    const std::string where = file.string() + ": ";
    if (!json.value.is_object() || !json.value.contains("missions") ||
        !json.value["missions"].is_array()) {
        r.error = where + "the top-level object needs a \"missions\" array of 50 rows.";
        return r;
    }
    const auto& list = json.value["missions"];
    if (list.size() != r.value.size()) {
        r.error = where + "\"missions\" has " + std::to_string(list.size()) +
                  " rows; there is one for each of the 50 missions.";
        return r;
    }
    // The order must match the enumerators of MissionKind, because the index found below is cast
    // to it: "stop" is at 3, which is `MissionKind::Stop`.
    static const std::vector<std::string> kKinds = {"ring", "parking", "drive",
                                                    "stop", "cargo",   "caution"};
    for (std::size_t i = 0; i < list.size(); ++i) {
        world::FieldReader row(list[i], file.string(), "missions[" + std::to_string(i) + "]");
        const int mission = row.Whole("mission", 0, 1, 50, true);
        if (row.ok() && mission != int(i) + 1) {
            row.Fail("mission", "must be " + std::to_string(i + 1) + ": rows go in mission order.");
        }
        LevelSelectionRow& out = r.value[i];
        out.expectedBus = NullableBus(row, list[i], "expectedBus", -1, 0, keys::kBusCount - 1);
        // The panel offers only buses on sale.
        out.offeredBus = NullableBus(row, list[i], "offeredBus", 0, 1, 4);
        const std::string kind = row.Choice("kind", "drive", kKinds, true);
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            if (kind == kKinds[k]) {
                out.kind = MissionKind(k);
            }
        }
        // Null reads as -1 for the expected bus and 0 for the offered one. Expected 3 with offered
        // null gives false != true and fails; both null gives true != true, which passes.
        if (row.ok() && (out.expectedBus == -1) != (out.offeredBus == 0)) {
            row.FailObject("must give an offered bus exactly when it gives an expected one (both "
                           "or neither).");
        }
        if (!row.ok()) {
            r.error = row.error();
            return r;
        }
    }
    return r;
}

} // namespace brindor::content
