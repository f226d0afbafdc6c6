/*
 * Keeps a process-wide list of live mesh renderers: construction takes a fresh serial and joins
 * the list, destruction leaves it, and All() exposes that same list.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/SwapRemoveList.h"

namespace engine {

namespace {
std::uint64_t g_nextSerial = 1;

// Built on first use, so a renderer created during static initialisation still finds it.
SwapRemoveList<MeshRenderer>& Registry() {
    static SwapRemoveList<MeshRenderer> all;
    return all;
}
} // namespace

MeshRenderer::MeshRenderer() : serial_(g_nextSerial++) {
    Registry().Join(this, registryIndex_);
}

MeshRenderer::MeshRenderer(MeshPtr m, Material mat, bool stat) : MeshRenderer() {
    mesh = std::move(m);
    material = mat;
    isStatic = stat;
}

MeshRenderer::~MeshRenderer() {
    Registry().Leave(registryIndex_, &MeshRenderer::registryIndex_);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry().items();
}

} // namespace engine
