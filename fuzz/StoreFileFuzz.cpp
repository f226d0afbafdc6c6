// The progress store opening a file whose bytes are the input: whatever the file holds, the
// store opens (or sets the file aside), reads, writes and closes without a crash or a leak.
#include "platform/store/ProgressStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = [] {
        char tmpl[] = "/tmp/brindor-fuzz-store-XXXXXX";
        return fs::path(mkdtemp(tmpl));
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        fs::remove_all(entry.path(), ec);
    }
    const fs::path file = dir / "progress.db";
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        engine::ProgressStore store(file);
        (void)store.GetInt("CASH");
        (void)store.GetFloat("FUEL");
        (void)store.GetString("DailyBonusDate");
        store.SetInt("CASH", store.GetInt("CASH", 1000) + 1);
        store.SetString("Fuzz", std::string(reinterpret_cast<const char*>(data), size % 64));
        store.CommitFrame();
        (void)store.TakeNotices();
    }
    return 0;
}
