#pragma once

// The benchmarks' city: a 40 × 40 grid of buildings on a ground plane with 300 cars and 150
// drums moving along the streets, 2,051 meshes, seen from the south edge down a street. The
// render benchmark draws it alone, the UI benchmark with the HUD over it.

namespace engine {
class Scene;
}

namespace bench {

// `staticBuildings` false makes the buildings movable too, so every mesh goes through the
// instanced path.
void BuildBenchCity(engine::Scene& s, bool staticBuildings = true);

} // namespace bench
