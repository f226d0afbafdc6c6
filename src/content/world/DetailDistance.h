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
class DetailDistance : public engine::Component {
public:
    std::vector<engine::MeshRenderer*> nearOnly, farOnly;
    float nearDistance = 140;
    float margin = 20;
    // Facades (windows, piers) come nearer still: they are many and small.
    std::vector<engine::MeshRenderer*> facades;
    float facadeDistance = 75;

    void OnLateFrame() override;
    // Applies the rule for an eye at `eye` now.
    void Apply(glm::vec3 eye);

private:
    std::vector<glm::vec3> nearCentres_, farCentres_, facadeCentres_;
};

} // namespace brindor::world
