/*
 * Checks how system memory is read from text and how graphics memory is estimated from a driver's
 * figures. Both answers are in MB, and -1 stands for unknown, which is different from 0 for a
 * renderer with no memory of its own.
 */
#include "platform/render/MemoryInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(MemoryInfo, ParsesMemTotal) {
    struct Case {
        const char* text;
        int mb;
    };
    // The text gives kB and the answer is in MB: 2097152 / 1024 = 2048.
    const Case cases[] = {
        {"MemTotal:       24680448 kB\nMemFree:        22282044 kB\n", 24102},
        {"MemFree:  100 kB\nMemTotal:\t2097152 kB\n", 2048},
        {"SwapMemTotal: 999999 kB\nMemTotal: 1048576 kB\n", 1024}, // only a line of its own
        {"MemFree: 100 kB\n", -1},
        {"MemTotal: lots\n", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseMemTotalMB(c.text), c.mb) << c.text;
    }
}

TEST(MemoryInfo, SystemMemoryIsReported) {
    // Asks the machine the test runs on, so no exact figure can be expected.
    EXPECT_GT(SystemMemoryMB(), 0);
}

TEST(MemoryInfo, GraphicsMemoryFromWhatTheDriverTells) {
    struct Case {
        const char* name;
        GpuMemoryFacts facts;
        int mb;
    };
    // The facts are dedicated memory and free texture memory in kB, the renderer's name, and
    // system memory in MB, with -1 for a figure not given. They are tried in that order: 4194304
    // kB gives 4096 although the second figure is there too, and shared memory takes half of 8000.
    const Case cases[] = {
        {"dedicated memory wins", {4194304, 1000, "NVIDIA GeForce", 16000}, 4096},
        {"free texture memory next", {-1, 2097152, "AMD Radeon", 16000}, 2048},
        {"software renderer has none", {-1, -1, "llvmpipe (LLVM 15.0.6, 256 bits)", 24000}, 0},
        {"shared memory is half", {-1, -1, "Mesa Intel(R) UHD Graphics 620", 8000}, 4000},
        {"unknown driver", {-1, -1, "Some GPU", 8000}, -1},
        {"shared but no system figure", {-1, -1, "Mesa Intel", -1}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EstimateGraphicsMemoryMB(c.facts), c.mb) << c.name;
    }
}

} // namespace
