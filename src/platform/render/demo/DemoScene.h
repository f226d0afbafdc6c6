#pragma once

namespace engine {

class Scene;

// A small test place for the renderer: a textured ground with a road, static buildings,
// coloured boxes and cylinders, a ramp, a moving bus-sized box, a camera and the Day sky.
// Open it like any scene (register it with a SceneManager) to see the renderer at work.
void BuildRenderDemo(Scene& scene);

} // namespace engine
