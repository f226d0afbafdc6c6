// Values of the wrong kind in the file (edited by hand, or by another program): one that
// converts to its row's kind without loss is read as that kind; any other is reset, the file is
// copied aside as found before anything is written, and the player is told once.
#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <optional>
#include <variant>

namespace store_test {
namespace {

using engine::ProgressStore;

struct KindCase {
    const char* kind;
    const char* value;                                          // an SQL literal
    std::optional<std::variant<int, float, std::string>> reads; // empty: reset
};

const KindCase kKinds[] = {
    {"int", "5000", 5000},
    {"int", "'5000'", 5000},
    {"int", "5000.0", 5000},
    {"int", "' 5000'", std::nullopt},
    {"int", "5000.5", std::nullopt},
    {"int", "99999999999", std::nullopt},
    {"int", "'lots'", std::nullopt},
    {"int", "NULL", std::nullopt},
    {"int", "x'35303030'", std::nullopt}, // a blob
    {"float", "0.25", 0.25f},
    {"float", "1", 1.0f},
    {"float", "'0.5'", 0.5f},
    {"float", "1e300", std::nullopt},
    {"float", "x'00'", std::nullopt},
    {"string", "'2026-12-23 11:24:02'", std::string("2026-12-23 11:24:02")},
    {"string", "5", std::nullopt},
    {"string", "NULL", std::nullopt},
};

// CASH stored with another kind than the game reads it with (an int): read as an int when the
// value converts without loss, by the same rule.
const KindCase kDeclaredInt[] = {
    {"float", "5000.0", 5000},          {"float", "5000", 5000},
    {"string", "'5000'", 5000},         {"float", "5000.5", std::nullopt},
    {"string", "'lots'", std::nullopt}, {"float", "NULL", std::nullopt},
};

std::optional<engine::store::StoredKind> Declared(std::string_view key) {
    using engine::store::StoredKind;
    if (key == "CASH" || key == "LEVEL01")
        return StoredKind::Int;
    return std::nullopt;
}

class StoredKindsTest : public StoreTest {
protected:
    // Writes CASH with `c` into a store file holding LEVEL01, opens it with `declared`, and
    // checks the rule.
    void Check(const KindCase& c, const engine::store::DeclaredKinds& declared);
};

void StoredKindsTest::Check(const KindCase& c, const engine::store::DeclaredKinds& declared) {
    {
        const fs::path file = StoreFile();
        fs::remove_all(file.parent_path());
        {
            ProgressStore store(file);
            store.SetInt("LEVEL01", 1);
        }
        {
            RawDb db(file, false);
            ASSERT_TRUE(db.Exec("PRAGMA ignore_check_constraints=ON"));
            ASSERT_TRUE(db.Exec(std::string("INSERT INTO progress VALUES ('CASH', '") + c.kind +
                                "', " + c.value + ")"));
        }
        const std::string before = ReadBytes(file);
        const int logged = LogLinesWith("the values of CASH could not be read");
        ProgressStore store(file, declared);
        const std::vector<std::string> notices = store.TakeNotices();
        EXPECT_EQ(store.GetInt("LEVEL01"), 1) << "the other values are kept";
        if (c.reads) {
            EXPECT_TRUE(notices.empty());
            EXPECT_TRUE(store.HasKey("CASH"));
            if (const int* i = std::get_if<int>(&*c.reads))
                EXPECT_EQ(store.GetInt("CASH"), *i);
            else if (const float* f = std::get_if<float>(&*c.reads))
                EXPECT_EQ(store.GetFloat("CASH"), *f);
            else
                EXPECT_EQ(store.GetString("CASH"), std::get<std::string>(*c.reads));
            return;
        }
        EXPECT_EQ(notices,
                  std::vector<std::string>{std::string(ProgressStore::kValuesResetNotice)});
        EXPECT_FALSE(store.HasKey("CASH"));
        EXPECT_EQ(LogLinesWith("the values of CASH could not be read"), logged + 1);
        // The copy holds the file as it was, next to it.
        std::vector<fs::path> copies;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (const std::string name = entry.path().filename().string();
                name.rfind("progress.db.unread-", 0) == 0 &&
                name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos &&
                name.find("-journal") == std::string::npos)
                copies.push_back(entry.path());
        ASSERT_FALSE(copies.empty());
        EXPECT_EQ(ReadBytes(copies.front()), before);
        store.SetInt("CASH", 1000);
        store.CommitFrame();
        EXPECT_TRUE(store.persistent());
    }
}

TEST_F(StoredKindsTest, AValueOfTheWrongKindConvertsWithoutLossOrIsResetWithACopyKept) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        Check(c, {});
    }
}

TEST_F(StoredKindsTest, AKeyStoredWithAnotherKindThanDeclaredIsReadAsTheDeclaredKindByTheSameRule) {
    for (const KindCase& c : kDeclaredInt) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        Check(c, Declared);
    }
}

} // namespace
} // namespace store_test
