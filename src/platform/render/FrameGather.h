#pragma once

#include "platform/render/FramePlan.h"
#include "platform/render/Frustum.h"
#include "platform/render/OcclusionBuffer.h"
#include "platform/render/ShapeHintFallback.h"
#include "platform/render/StaticBatches.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Scene;

// Turns a scene into a FramePlan: picks what the camera sees (leaving out what lies behind the
// occluders near it) and what casts shadows, groups moving meshes into instanced runs and keeps
// the static batches up to date. No GL here.
class FrameGather {
public:
    struct Settings {
        glm::ivec2 outputSize{0};
        const SkyMaterial* sky = nullptr;
        const QualityPreset* quality = nullptr;
        int mipmapLimit = 0;
        // Leave out what lies wholly behind the occluders near the camera.
        bool occlusionCulling = true;
    };
    // Occluders farther than this from the eye are not drawn into the occlusion buffer.
    static constexpr float kOccluderRange = 250; // metres

    void Gather(const Scene& scene, const Camera* camera, const Settings& settings,
                FramePlan& plan);
    void Clear();
    const StaticBatches& statics() const { return statics_; }

private:
    struct Item {
        float distance;
        InstanceData data;
    };
    struct Group {
        MeshPtr mesh;
        Texture texture = Texture::None;
        std::vector<Item> items;
    };
    // Copies grouped by mesh and texture; each group is drawn near to far, and groups by
    // their nearest copy, so hidden surfaces fail the depth test before they are shaded.
    struct GroupSet {
        std::unordered_map<std::uint64_t, std::size_t> index;
        std::vector<Group> groups;
        void Reset();
        void Add(const MeshPtr& mesh, Texture texture, float distance, const InstanceData& item);
        void Emit(FramePlan& plan, std::vector<InstanceRun>& runs);
    };
    struct Sorted {
        float distance;
        MeshPtr mesh;
        Texture texture;
        InstanceData item;
    };

    // The steps of Gather, in order.
    void StartPlan(const Settings& s, FramePlan& plan);
    glm::mat4 PlaceView(const Camera& camera, const Settings& s, FramePlan& plan);
    void PlaceShadows(const Settings& s, const glm::mat4& eyeWorld, FramePlan& plan);
    void DrawOccluders(const Scene& scene, const Camera& camera, const FramePlan& plan);
    void GatherSkyPatches(FramePlan& plan);
    void GatherObjects(const Scene& scene, FramePlan& plan);
    void OrderTransparent(FramePlan& plan);
    void GatherStaticBatches(FramePlan& plan);
    bool Occluded(const Bounds& b, int& count) const;
    void AddDrawable(const MeshPtr& mesh, const Material& material, const glm::mat4& world,
                     bool castShadows, FramePlan& plan);

    StaticBatches statics_;
    ShapeHintFallback hints_;
    GroupSet opaque_, casters_;
    std::vector<Sorted> transparent_;
    // Culling state of the frame being gathered.
    Frustum view_, light_;
    OcclusionBuffer occlusion_;
    bool occlusionOn_ = false; // the buffer holds occluders this frame
};

} // namespace engine
