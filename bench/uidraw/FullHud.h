#pragma once

// The full driving HUD the UI benchmarks draw: the demo HUD and a list of ten missions beside
// it (87 widgets, 31 labels), with the countdown, the speed and the two bars changing every
// frame as in a mission.

namespace engine {
class Scene;
}

namespace bench {

// Adds the HUD to a scene that already has its camera and 3D content.
void AddFullHud(engine::Scene& s);

} // namespace bench
