#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace brindor::world {

// Draws the world's small things (trees, lamps, benches, rails' posts) and its detailed
// buildings only near the camera the renderer draws through, and the buildings' plain stand-ins
// only away from it: a near-only renderer switches on within `nearDistance` of the camera and
// off beyond `nearDistance` + `margin`; a far-only one the other way round; facades as near-only
// ones within `facadeDistance`. Without a renderer or a camera nothing changes.
//
// Each renderer is switched by the distance to its own point on the ground, not its mesh's
// centre: a cell's detail and its stand-in are given the same point, so they swap at one
// distance and one of them is always drawn (both until the first swap).
class DetailDistance : public engine::Component {
public:
    struct Switched {
        engine::MeshRenderer* renderer;
        glm::vec2 at; // ground point (x, z) the distance is measured to
    };
    std::vector<Switched> nearOnly, farOnly;
    float nearDistance = 140;
    float margin = 20;
    // Facades (windows, piers) come nearer still: they are many and small.
    std::vector<Switched> facades;
    float facadeDistance = 75;

    void OnLateFrame() override;
    // Applies the rule for an eye at `eye` now.
    void Apply(glm::vec3 eye);
};

} // namespace brindor::world
