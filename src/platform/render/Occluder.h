#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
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

    // Every occluder in the process, in no particular order.
    static const std::vector<Occluder*>& All();

private:
    std::size_t registryIndex_ = 0;
};

} // namespace engine
