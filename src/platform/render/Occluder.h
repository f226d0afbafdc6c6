#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A solid box in its object's local space that the renderer may treat as opaque, to leave out
// what lies wholly behind it. It draws nothing: the box must lie within what its object (or
// something standing with it) really draws, or things that are in sight would vanish.
class Occluder final : public Component {
public:
    Occluder();
    Occluder(glm::vec3 centre, glm::vec3 size);
    ~Occluder() override;

    glm::vec3 centre{0};
    glm::vec3 size{1};

    // Where the box stands: its object's placement and the world box that holds it, worked
    // out again only after the object (or a parent) moved or the box changed.
    struct Placement {
        glm::mat4 localToWorld{1};
        Bounds bounds;
    };
    const Placement& placement() const;

    // Every occluder in the process, in no particular order.
    static const std::vector<Occluder*>& All();

private:
    std::size_t registryIndex_ = 0;
    mutable Placement placement_;
    mutable std::uint64_t placedAt_ = UINT64_MAX; // the transform stamp it was worked out at
    mutable glm::vec3 placedCentre_{0}, placedSize_{0};
};

} // namespace engine
