/*
 * Lists each occluder for its lifetime and caches where its box stands in the world.
 */
#include "platform/render/Occluder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SwapRemoveList.h"

namespace engine {

namespace {
SwapRemoveList<Occluder>& Registry() {
    static SwapRemoveList<Occluder> all;
    return all;
}
} // namespace

Occluder::Occluder() {
    Registry().Join(this, registryIndex_);
}

Occluder::Occluder(glm::vec3 c, glm::vec3 s) : Occluder() {
    centre = c;
    size = s;
}

Occluder::~Occluder() {
    Registry().Leave(registryIndex_, &Occluder::registryIndex_);
}

const Occluder::Placement& Occluder::placement() const {
    const std::uint64_t stamp = gameObject().transformStamp();
    // The centre and size are public and can change without the object moving, so they are
    // compared as well as the stamp. The cache is refilled in place: a reference returned earlier
    // then shows the new values.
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
    return Registry().items();
}

} // namespace engine
