/*
 * Checks what the store returns for every kind of value, within one session and across reopening.
 * A shared table of edge cases is written through Write and checked through ExpectReads, which
 * tries all three getters on each key, so a value must read back exactly in its own kind and as
 * absent in the others. The parameterized tests run on both a memory-only and a file-backed store;
 * the last two cover what closing saves and what happens afterwards.
 */
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <variant>

namespace store_test {
namespace {

using engine::ProgressStore;
using Value = std::variant<int, float, std::string>;

struct Written {
    std::string key;
    Value value;
};

// One value of every kind and its edges; keys differ only by case in places.
const std::vector<Written>& Table() {
    // The strings with a NUL inside are given their lengths, since a conversion from a plain
    // literal would stop at the NUL: "nul", the NUL and "key" make 7 characters. Integer, float
    // and std::string entries each select their own variant alternative, which later decides the
    // setter.
    static const std::vector<Written> table = {
        {"CASH", 1000},
        {"cash", -7},
        {"BonusDay", std::numeric_limits<int>::min()},
        {"BUSUNLOCKED", std::numeric_limits<int>::max()},
        {"FUEL", 1.25f},
        {"HEALTH", 0.1f},
        {"MUSIC", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::infinity()},
        {"DailyBonus", std::string("12/23/2026 11:24:02 AM")},
        {"HELLO", std::string()},
        {"Über 🚌", std::string("naïve ✓")},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"", 5},
    };
    return table;
}

// Comparing bits tells -0.0f from 0.0f, which compare equal with ==, and would show any rounding
// of 0.1f or the smallest denormal.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// `expected` empty means absent: every getter must return its default, built-in or given.
void ExpectReads(const ProgressStore& store, const std::string& key,
                 const std::optional<Value>& expected) {
    SCOPED_TRACE("key \"" + key + "\"");
    // HasKey ignores the kind: it is true for a key of any kind, even where two of the getters
    // return defaults.
    EXPECT_EQ(store.HasKey(key), expected.has_value());
    // At most one of these three pointers is set. For CASH holding 1000, GetInt must give 1000
    // with or without a default, GetFloat 0 and 7.5, and GetString "" and "other".
    const int* i = expected ? std::get_if<int>(&*expected) : nullptr;
    const float* f = expected ? std::get_if<float>(&*expected) : nullptr;
    const std::string* s = expected ? std::get_if<std::string>(&*expected) : nullptr;
    if (i) {
        EXPECT_EQ(store.GetInt(key), *i);
        EXPECT_EQ(store.GetInt(key, 42), *i);
    } else {
        EXPECT_EQ(store.GetInt(key), 0);
        EXPECT_EQ(store.GetInt(key, 42), 42);
    }
    if (f) {
        EXPECT_EQ(Bits(store.GetFloat(key)), Bits(*f));
        EXPECT_EQ(Bits(store.GetFloat(key, 7.5f)), Bits(*f));
    } else {
        EXPECT_EQ(Bits(store.GetFloat(key)), Bits(0.f));
        EXPECT_EQ(store.GetFloat(key, 7.5f), 7.5f);
    }
    if (s) {
        EXPECT_EQ(store.GetString(key), *s);
        EXPECT_EQ(store.GetString(key, "other"), *s);
    } else {
        EXPECT_EQ(store.GetString(key), "");
        EXPECT_EQ(store.GetString(key, "other"), "other");
    }
}

void Write(ProgressStore& store, const Written& w) {
    // Picks the setter from the variant's current alternative; after int and float only the string
    // is left.
    if (const int* i = std::get_if<int>(&w.value))
        store.SetInt(w.key, *i);
    else if (const float* f = std::get_if<float>(&w.value))
        store.SetFloat(w.key, *f);
    else
        store.SetString(w.key, std::get<std::string>(w.value));
}

enum class Backing { Memory, File };

// GoogleTest finds this by the argument's namespace and uses it to show the parameter in its
// output, so it must stay in the namespace of Backing.
void PrintTo(Backing backing, std::ostream* out) {
    *out << (backing == Backing::Memory ? "memory only" : "file");
}

// Value rules hold alike for a memory-only store and one backed by a file.
class StoreValuesTest : public StoreTest, public ::testing::WithParamInterface<Backing> {
protected:
    // The file variant opens the same path on each call, so a test should hold only one of these
    // stores at a time.
    std::unique_ptr<ProgressStore> Make() {
        return GetParam() == Backing::Memory ? std::make_unique<ProgressStore>()
                                             : std::make_unique<ProgressStore>(StoreFile());
    }
};

TEST_P(StoreValuesTest, FreshStoreReadsEveryKeyAsAbsent) {
    auto store = Make();
    for (const Written& w : Table())
        ExpectReads(*store, w.key, std::nullopt);
    // Opening is enough to make a file-backed store persistent; nothing has been written yet.
    EXPECT_EQ(store->persistent(), GetParam() == Backing::File);
    EXPECT_TRUE(store->TakeNotices().empty());
}

TEST_P(StoreValuesTest, EachKindReadsBackExactlyAndOtherKindsReadAbsent) {
    auto store = Make();
    // The whole table is written before anything is read, so a write that disturbed another key
    // would show, for example if "cash" with -7 replaced "CASH" with 1000.
    for (const Written& w : Table())
        Write(*store, w);
    for (const Written& w : Table())
        ExpectReads(*store, w.key, w.value);
    // The same reads are repeated because a commit must not change what the getters return.
    store->CommitFrame();
    for (const Written& w : Table())
        ExpectReads(*store, w.key, w.value);
}

TEST_P(StoreValuesTest, WritesAreVisibleAtOnceAndAnotherKindReplacesTheValue) {
    auto store = Make();
    store->SetInt("Level", 3);
    ExpectReads(*store, "Level", 3);
    // After this the integer 3 must be gone: ExpectReads requires GetInt to return its default,
    // not a converted value.
    store->SetFloat("Level", 0.5f);
    ExpectReads(*store, "Level", 0.5f);
    store->SetString("Level", "three");
    ExpectReads(*store, "Level", std::string("three"));
    store->SetInt("Level", 4);
    ExpectReads(*store, "Level", 4);
    store->CommitFrame();
    // A write after a commit must show at once too, not the value 4 just committed.
    store->SetInt("Level", 5);
    ExpectReads(*store, "Level", 5);
}

INSTANTIATE_TEST_SUITE_P(Backings, StoreValuesTest,
                         ::testing::Values(Backing::Memory, Backing::File), [](const auto& info) {
                             // Test names may not contain spaces, so the text from PrintTo,
                             // "memory only", cannot serve here.
                             return info.param == Backing::Memory ? "Memory" : "File";
                         });

TEST_F(StoreTest, ReopenedStoreHoldsTheLastValueOfEveryKey) {
    {
        ProgressStore store(StoreFile());
        ASSERT_TRUE(store.persistent());
        EXPECT_EQ(store.filePath(), StoreFile());
        for (const Written& w : Table())
            Write(store, w);
        store.CommitFrame();
        // Later frames overwrite, including with another kind.
        store.SetInt("CASH", 2500);
        store.CommitFrame();
        // Two writes to one key in the same frame, of different kinds: only the later 1.5f may
        // reach the file.
        store.SetString("FUEL", "empty");
        store.SetFloat("FUEL", 1.5f);
        store.CommitFrame();
        // Turns the smallest int into a float, so the reopened store must have replaced the kind
        // along with the value.
        store.SetFloat("BonusDay", 2.f);
        // This last frame is never committed by hand: closing the store commits it.
    }
    // The first store is closed by now. Opened alongside it, this one would be a second copy and
    // leave a notice.
    ProgressStore store(StoreFile());
    EXPECT_TRUE(store.TakeNotices().empty());
    // Three keys were overwritten after the first commit; the others must still hold their table
    // values.
    for (const Written& w : Table()) {
        if (w.key == "CASH")
            ExpectReads(store, w.key, 2500);
        else if (w.key == "FUEL")
            ExpectReads(store, w.key, 1.5f);
        else if (w.key == "BonusDay")
            ExpectReads(store, w.key, 2.f);
        else
            ExpectReads(store, w.key, w.value);
    }
}

TEST_F(StoreTest, ClosedStoreKeepsServingFromMemoryWithoutSaving) {
    ProgressStore store(StoreFile());
    store.SetInt("CASH", 1000);
    // Close commits the pending 1000, although CommitFrame was never called.
    store.Close();
    EXPECT_FALSE(store.persistent());
    store.SetInt("CASH", 5);
    // With the store closed, this neither writes the 5 nor raises a notice.
    store.CommitFrame();
    EXPECT_EQ(store.GetInt("CASH"), 5);
    EXPECT_TRUE(store.TakeNotices().empty());
    // Opened while the closed store still exists, it must find 1000 in the file and not the 5 held
    // in memory.
    ProgressStore reopened(StoreFile());
    EXPECT_EQ(reopened.GetInt("CASH"), 1000);
}

} // namespace
} // namespace store_test
