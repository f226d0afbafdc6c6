#include "platform/render/Occluder.h"

#include "platform/scene/GameObject.h"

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

const Occluder::Placement& Occluder::placement() const {
    const std::uint64_t stamp = gameObject().transformStamp();
    if (stamp != placedAt_ || centre != placedCentre_ || size != placedSize_) {
        placedAt_ = stamp;
        placedCentre_ = centre;
        placedSize_ = size;
        placement_.localToWorld = gameObject().localToWorld();
        Bounds local;
        local.Add(centre - 0.5f * size);
        local.Add(centre + 0.5f * size);
        placement_.bounds = local.Transformed(placement_.localToWorld);
    }
    return placement_;
}

const std::vector<Occluder*>& Occluder::All() {
    return Registry();
}

} // namespace engine
