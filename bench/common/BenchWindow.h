#pragma once

#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace bench {

// The drawing benchmarks' window: 1280 × 720, without vsync. Null, with the run marked
// skipped and the reason given, when no window can be opened.
std::unique_ptr<engine::Window> OpenBenchWindow(benchmark::State& state);

// Runs `frames` frames before the measured ones: shaders, batches, buffers and glyphs are
// made in the first frames (the software renderer compiles a shader variant the first time a
// draw needs it).
void WarmUp(engine::Runtime& runtime, int frames);

} // namespace bench
