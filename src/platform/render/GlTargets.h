#pragma once

#include <glm/glm.hpp>

namespace engine {

// Colour (and depth) to draw the scene into away from the window: at a lower resolution, or
// multisampled. The colour is a texture when single-sampled, so it can be drawn scaled onto
// the window, and a renderbuffer when multisampled.
struct RenderTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    glm::ivec2 size{0};
    int samples = 0;

    // (Re)makes the target when its size or sample count differs.
    void Ensure(glm::ivec2 wanted, int samplesWanted, bool withDepth);
    void Free();
};

// The sun's depth picture, read back with depth comparison.
struct ShadowMap {
    unsigned fbo = 0, texture = 0;
    int size = 0;
    bool smooth = false;

    // False when the driver cannot draw into it.
    bool Ensure(int wanted, bool smoothWanted);
    void Free();
};

} // namespace engine
