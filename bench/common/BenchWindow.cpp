/*
 * Opens the window for the drawing benchmarks and runs their unmeasured first frames, each a fixed
 * 1/30 s.
 */
#include "BenchWindow.h"

namespace bench {

std::unique_ptr<engine::Window> OpenBenchWindow(benchmark::State& state) {
    engine::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    engine::WindowResult opened = engine::OpenWindow(options);
    if (!opened.window) {
        state.SkipWithError(opened.error.c_str());
    }
    // The explicit move is needed: a member of a local is not moved implicitly.
    return std::move(opened.window);
}

void WarmUp(engine::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime.Frame(1.0 / 30);
    }
}

} // namespace bench
