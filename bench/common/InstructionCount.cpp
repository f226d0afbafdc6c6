/*
 * Brackets the counted frames with callgrind's switches and lets an environment variable fix how
 * many frames run.
 */
#include "InstructionCount.h"

#include <cstdlib>
#include <epoxy/gl.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BRINDOR_COUNTING 1
#endif

namespace bench {

void StartCounting() {
    glFinish();
#ifdef BRINDOR_COUNTING
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

void StopCounting() {
    glFinish();
#ifdef BRINDOR_COUNTING
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

int FramesToRun(int usual) {
    const char* text = std::getenv("BRINDOR_COUNT_FRAMES");
    // Text without a leading number gives 0, which, like an unset variable or a negative number,
    // falls back to `usual`.
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : usual;
}

void ThreeSecondsOrCounted(benchmark::internal::Benchmark* b) {
    if (FramesToRun(0) > 0) {
        b->Iterations(FramesToRun(0));
    } else {
        b->MinTime(3.0);
    }
}

} // namespace bench
