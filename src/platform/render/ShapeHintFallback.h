#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Scene;
struct ShapeHint;

// Draws objects that carry a physics shape hint (a box or a cylinder with a colour) but no
// mesh renderer of their own, so proving grounds built from bodies alone can be seen. The
// hints are found by scanning the scene again whenever its object count changes, and once a
// second in any case.
class ShapeHintFallback {
public:
    using Emit = std::function<void(const MeshPtr&, const Material&, const glm::mat4& world)>;

    void Collect(const Scene& scene, const Emit& emit);
    void Clear();

private:
    void Rescan(const Scene& scene);

    const Scene* scene_ = nullptr;
    std::size_t objectCount_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<std::pair<const GameObject*, const ShapeHint*>> hints_;
};

} // namespace engine
