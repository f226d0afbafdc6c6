// The data files' loaders (rewards, buses, level selection, world) on any text (the first byte
// picks the loader): it loads or gives a sentence, never a crash, an exception or a hang.
#include "content/DataFiles.h"
#include "content/menu/MenuData.h"
#include "content/world/WorldData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The menu and reward loaders read files: the text goes through one.
fs::path WriteTemp(const std::string& text) {
    static const fs::path file = [] {
        char tmpl[] = "/tmp/brindor-fuzz-data-XXXXXX";
        return fs::path(mkdtemp(tmpl)) / "data.json";
    }();
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        (void)brindor::content::LoadScoreTable(WriteTemp(text));
        break;
    case 1:
        (void)brindor::content::LoadBusRecords(WriteTemp(text));
        break;
    case 2:
        (void)brindor::content::LoadLevelSelection(WriteTemp(text));
        break;
    case 3:
        (void)brindor::world::ParseWorldData(text, "world.json");
        break;
    }
    return 0;
}
