#pragma once

// The seed of a test that picks its moments at random (kills at random times): a fresh one
// each run, or $BRINDOR_TEST_SEED to repeat a run that failed. Printed either way, so a
// failing run's seed is in its output.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace test {

inline unsigned TestSeed() {
    unsigned seed = 0;
    if (const char* given = std::getenv("BRINDOR_TEST_SEED"); given && *given) {
        seed = unsigned(std::stoul(given));
    } else {
        seed = std::random_device{}();
    }
    std::printf("seed %u (run again with BRINDOR_TEST_SEED=%u to repeat this run)\n", seed, seed);
    std::fflush(stdout);
    return seed;
}

} // namespace test
