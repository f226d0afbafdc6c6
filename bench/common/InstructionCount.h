#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Marks the frames whose instructions are counted when a benchmark runs under
// `valgrind --tool=callgrind --instr-atstart=no` (scripts/count). The GL queue is drained at
// both marks, so the software renderer's threads count exactly the frames in between.
// Instruction counts do not swing with what else the machine is doing, as timings do. Call
// them with the benchmark's GL context current.
void StartCounting();
void StopCounting();

// The iterations a fixed-length benchmark runs: `usual`, or BRINDOR_COUNT_FRAMES when set
// (scripts/count sets it, as frames under callgrind take about fifty times as long).
int FramesToRun(int usual);
// For benchmarks that choose their own length: `->Apply(ThreeSecondsOrCounted)` runs them for
// three seconds of frames (a few hundred: short runs swing with the host's load), or exactly
// BRINDOR_COUNT_FRAMES iterations when that is set.
void ThreeSecondsOrCounted(benchmark::internal::Benchmark* b);

} // namespace bench
