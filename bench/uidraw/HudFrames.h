#pragma once

#include <benchmark/benchmark.h>
#include <functional>

namespace engine {
class Scene;
class UiOverlay;
} // namespace engine

namespace bench {

// The UI overlay's figures: widgets, labels, quads, glyph quads and draw calls.
void OverlayCounters(benchmark::State& state, const engine::UiOverlay& overlay);

// Whole frames at 1280 × 720 (the window's default) and quality level 3 of the scene `build`
// makes, with the UI pass off, on, or on and timed alone (the GPU drained before and after
// it). Counts fps (or uiMs and gatherMs when timed), cpuMs (every thread of the process) and,
// with the pass on, the overlay's figures; `more` adds counters while the scene still stands.
void RunHudFrames(benchmark::State& state, bool ui, bool timed,
                  const std::function<void(engine::Scene&)>& build,
                  const std::function<void()>& more = {});

} // namespace bench
