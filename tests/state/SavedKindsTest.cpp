// The game's own keys are read with the kinds it declares, whatever kind a saved file holds
// them as, when the value converts without loss.
#include "platform/store/ProgressStore.h"
#include "state/Keys.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;
using engine::ProgressStore;
namespace keys = brindor::keys;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "brindor-kinds-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

TEST(SavedKinds, CashSavedAsAFloatIsReadAsAnIntWhenWholeAndResetWithANoticeWhenNot) {
    struct Case {
        float saved;
        std::optional<int> reads;
    };
    for (const Case c : {Case{5000.f, 5000}, Case{0.f, 0}, Case{5000.5f, std::nullopt},
                         Case{3e9f, std::nullopt}}) {
        SCOPED_TRACE(c.saved);
        TempFolder dir;
        ASSERT_FALSE(dir.path.empty());
        const fs::path file = dir.path / "progress.db";
        {
            ProgressStore written(file);
            written.SetFloat(keys::CASH, c.saved);
            written.SetFloat(keys::FUEL, 0.5f);
            written.SetInt(keys::HEALTH, 1); // a float key held as an int converts too
        }
        ProgressStore store(file, keys::KindOf);
        EXPECT_EQ(store.GetFloat(keys::FUEL), 0.5f);
        EXPECT_EQ(store.GetFloat(keys::HEALTH), 1.f);
        if (c.reads) {
            EXPECT_TRUE(store.TakeNotices().empty());
            EXPECT_EQ(store.GetInt(keys::CASH, -1), *c.reads);
        } else {
            EXPECT_EQ(store.TakeNotices(),
                      std::vector<std::string>{std::string(ProgressStore::kValuesResetNotice)});
            EXPECT_FALSE(store.HasKey(keys::CASH));
        }
    }
}

} // namespace
