#include "platform/render/MeshRenderer.h"

namespace engine {

namespace {
std::uint64_t g_nextSerial = 1;

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> all;
    return all;
}
} // namespace

MeshRenderer::MeshRenderer() : serial_(g_nextSerial++) {
    registryIndex_ = Registry().size();
    Registry().push_back(this);
}

MeshRenderer::MeshRenderer(MeshPtr m, Material mat, bool stat) : MeshRenderer() {
    mesh = std::move(m);
    material = mat;
    isStatic = stat;
}

MeshRenderer::~MeshRenderer() {
    auto& all = Registry();
    // Swap-remove: the last renderer takes this one's slot.
    MeshRenderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

} // namespace engine
