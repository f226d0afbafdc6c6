#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

// Draws a mesh with a colour material at its object's placement. The component's enabled flag
// switches the drawing on and off; an inactive object draws nothing.
//
// A static renderer never moves: the renderer merges static meshes that lie near each other
// into one batch, so many static meshes cost a handful of draw calls. Changes of its mesh,
// material, enabled flag or activation are picked up on their own; after moving a static
// object (or its parents), call MarkChanged().
class MeshRenderer final : public Component {
public:
    MeshRenderer();
    explicit MeshRenderer(MeshPtr mesh, Material material = {}, bool isStatic = false);
    ~MeshRenderer() override;

    MeshPtr mesh;
    Material material;
    bool isStatic = false;
    bool castShadows = true;

    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    // Unique in the process, never reused.
    std::uint64_t serial() const { return serial_; }

    // Every renderer in the process, in no particular order.
    static const std::vector<MeshRenderer*>& All();

private:
    std::uint64_t version_ = 0;
    std::uint64_t serial_;
    std::size_t registryIndex_ = 0;
};

} // namespace engine
