#pragma once

// The render benchmark's city (bench/render): a 40 × 40 grid of static buildings on a ground
// plane with 300 cars and 150 drums moving along the streets, 2,051 meshes, seen from the
// south edge down a street. Built the same way here so the UI benchmark can draw the HUD over
// exactly that picture.

namespace engine {
class Scene;
}

namespace bench {

void BuildBenchCity(engine::Scene& s);

} // namespace bench
