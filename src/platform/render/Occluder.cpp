#include "platform/render/Occluder.h"

namespace engine {

namespace {
std::vector<Occluder*>& Registry() {
    static std::vector<Occluder*> all;
    return all;
}
} // namespace

Occluder::Occluder() {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

Occluder::Occluder(glm::vec3 c, glm::vec3 s) : Occluder() {
    centre = c;
    size = s;
}

Occluder::~Occluder() {
    auto& all = Registry();
    // Swap-remove: the last occluder takes this one's slot.
    Occluder* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<Occluder*>& Occluder::All() {
    return Registry();
}

} // namespace engine
