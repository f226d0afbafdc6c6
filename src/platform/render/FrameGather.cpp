#include "platform/render/FrameGather.h"

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "platform/render/SkyDome.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

InstanceData MakeInstance(const glm::mat4& world, const Material& material) {
    InstanceData d;
    // GLM stores columns, so transposing makes t[0] to t[2] the matrix's rows. The fourth row of a
    // placement is 0, 0, 0, 1 and need not be sent.
    const glm::mat4 t = glm::transpose(world);
    d.row[0] = t[0];
    d.row[1] = t[1];
    d.row[2] = t[2];
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale:
    // stretching x by 2 scales a normal's x by 0.5. A scale of zero on any axis has no inverse.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(world)));
    d.normal[0] = n[0];
    d.normal[1] = n[1];
    d.normal[2] = n[2];
    d.color = material.color;
    // Scale goes in xy and offset in zw.
    d.uvTransform = glm::vec4(material.textureScale, material.textureOffset);
    return d;
}

std::uint64_t GroupKey(const Mesh& mesh, Texture texture) {
    // The key is unique as long as texture values stay below kTextureKinds. If there were 4 kinds,
    // mesh 3 with texture 2 would give 14, and mesh 4 would start at 16.
    return mesh.id() * kTextureKinds + static_cast<std::uint64_t>(texture);
}

// Adds the runs of the batch's pieces that `keep` passes, neighbouring pieces with the same
// answer merged into one draw. `keep` answers 0 (leave out), 1 (draw) or 2 (draw shadowed).
// Returns whether any piece was kept.
template <class Keep> bool AddPieces(const StaticBatch& b, Keep keep, std::vector<BatchDraw>& out) {
    int last = 0;
    bool any = false;
    for (const BatchPiece& p : b.pieces) {
        // Called exactly once per piece, which matters because a keep function may count what it
        // rejects.
        const int k = keep(p);
        // A non-zero last means the previous piece of this same batch went into out.back(), so a
        // draw of another batch is never extended. Ranges 0 to 30 and 30 to 90 with the same
        // answer become one draw of 90 indices; a skipped piece or a changed answer starts a new
        // one.
        if (k != 0 && k == last && out.back().firstIndex + out.back().indexCount == p.firstIndex) {
            out.back().indexCount += p.indexCount;
        } else if (k != 0) {
            out.push_back({&b, p.firstIndex, p.indexCount, k == 2, Bounds{}});
        }
        if (k != 0) {
            any = true;
            out.back().bounds.Add(p.bounds);
        }
        last = k;
    }
    return any;
}

} // namespace

void FrameGather::GroupSet::Reset() {
    // Keep the groups and their storage; a frame usually draws the same meshes as the last.
    for (auto& g : groups) {
        // The index maps keys to positions in groups, so it stays valid as long as no group is
        // removed.
        g.items.clear();
    }
}

void FrameGather::GroupSet::Add(const MeshPtr& mesh, Texture texture, float distance,
                                const InstanceData& item) {
    const std::uint64_t key = GroupKey(*mesh, texture);
    // The current size is the position the new group is about to take, so the push below must
    // follow directly.
    auto [it, inserted] = index.try_emplace(key, groups.size());
    if (inserted) {
        groups.push_back(Group{mesh, texture, {}});
    }
    groups[it->second].items.push_back(Item{distance, item});
}

// Appends the items of each group to plan.instances as one unbroken block, near to far, and
// records where the block starts. The runs can then be reordered freely, since each carries its
// own start and count.
void FrameGather::GroupSet::Emit(FramePlan& plan, std::vector<InstanceRun>& runs) {
    const std::size_t firstRun = runs.size();
    std::vector<float> nearest;
    for (auto& g : groups) {
        if (g.items.empty()) {
            continue;
        }
        std::sort(g.items.begin(), g.items.end(),
                  [](const Item& a, const Item& b) { return a.distance < b.distance; });
        runs.push_back(InstanceRun{g.mesh, g.texture, plan.instances.size(), g.items.size()});
        nearest.push_back(g.items.front().distance);
        for (const auto& item : g.items) {
            plan.instances.push_back(item.data);
        }
    }
    // Runs in order of their nearest copy.
    std::vector<std::size_t> order(nearest.size());
    // Sorts positions instead of the runs, so that nearest[i] keeps matching runs[firstRun + i]
    // while comparing.
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return nearest[a] < nearest[b]; });
    std::vector<InstanceRun> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) {
        sorted.push_back(std::move(runs[firstRun + i]));
    }
    std::move(sorted.begin(), sorted.end(), runs.begin() + static_cast<std::ptrdiff_t>(firstRun));
}

void FrameGather::Clear() {
    statics_.Clear();
    hints_.Clear();
    // Unlike Reset, this drops the groups themselves along with the meshes they refer to.
    opaque_ = {};
    casters_ = {};
    transparent_.clear();
}

// Needs the plan's matrices and view_ for this frame, so Gather calls it after setting them.
void FrameGather::DrawOccluders(const Scene& scene, const Camera& camera, const FramePlan& plan) {
    occlusion_.Begin(plan.view, plan.projection, camera.nearClip);
    const float range2 = kOccluderRange * kOccluderRange;
    for (const Occluder* o : Occluder::All()) {
        if (&o->gameObject().scene() != &scene || !o->isActiveAndEnabled()) {
            continue;
        }
        const Occluder::Placement& at = o->placement();
        // Clamping the camera position to the box gives the box's nearest point. With the box from
        // x = 10 to 20 and the camera at x = 4, that is 10, an offset of 6; a camera inside gets 0
        // and passes the range test.
        const glm::vec3 closest = glm::clamp(plan.cameraPosition, at.bounds.min, at.bounds.max);
        const glm::vec3 off = closest - plan.cameraPosition;
        if (glm::dot(off, off) > range2 || !view_.Box(at.bounds)) {
            continue;
        }
        occlusion_.AddBox(at.localToWorld, o->centre, o->size);
    }
    occlusion_.Finish();
    // With no box drawn nothing can be hidden, and Occluded then answers without a lookup.
    occlusionOn_ = occlusion_.boxesDrawn() > 0;
}

// Adds to count only when the answer is true, so the caller chooses which statistic a hidden thing
// goes to.
bool FrameGather::Occluded(const Bounds& b, int& count) const {
    if (!occlusionOn_ || occlusion_.MayBeVisible(b)) {
        return false;
    }
    ++count;
    return true;
}

void FrameGather::AddDrawable(const MeshPtr& mesh, const Material& material, const glm::mat4& world,
                              bool castShadows, FramePlan& plan) {
    // The tests below use the sphere round the world box, its radius being half the box's
    // diagonal. That is looser than the box but does not cut off any of it.
    const Bounds b = mesh->bounds().Transformed(world);
    const glm::vec3 c = b.center();
    const float r = glm::length(b.extents());
    // Shadow casters are never left out for being hidden: their shadows may fall into view.
    const bool inView =
        view_.Sphere(c, r) && (material.transparent() || !Occluded(b, plan.objectsOccluded));
    // plan.shadows is tested before light_, because light_ is set only in frames with shadows and
    // otherwise holds an older frustum.
    const bool caster =
        plan.shadows && castShadows && !material.transparent() && light_.Sphere(c, r);
    if (!inView && !caster) {
        return;
    }
    if (inView) {
        ++plan.objectsInView;
    }
    const InstanceData item = MakeInstance(world, material);
    const float distance = glm::distance(c, plan.cameraPosition);
    if (inView) {
        if (material.transparent()) {
            transparent_.push_back({distance, mesh, material.texture, item});
        } else {
            opaque_.Add(mesh, material.texture, distance, item);
        }
    }
    if (caster) {
        // Dropping the texture puts all copies of a mesh in one shadow group. An object both in
        // view and casting has its instance data stored twice, once for each list.
        casters_.Add(mesh, Texture::None, distance, item);
    }
}

void FrameGather::Gather(const Scene& scene, const Camera* camera, const Settings& s,
                         FramePlan& plan) {
    StartPlan(s, plan);
    statics_.Update(scene);
    plan.hasCamera = camera != nullptr && s.outputSize.x > 0 && s.outputSize.y > 0;
    if (!plan.hasCamera) {
        return;
    }
    const glm::mat4 eyeWorld = PlaceView(*camera, s, plan);
    PlaceShadows(s, eyeWorld, plan);
    if (s.occlusionCulling) {
        DrawOccluders(scene, *camera, plan);
    }
    if (plan.drawSky) {
        GatherSkyPatches(plan);
    }
    GatherObjects(scene, plan);
    OrderTransparent(plan);
    GatherStaticBatches(plan);
}

// The settings into the plan, and last frame's lists emptied.
void FrameGather::StartPlan(const Settings& s, FramePlan& plan) {
    plan.outputSize = s.outputSize;
    plan.sky = s.sky;
    plan.quality = s.quality;
    plan.mipmapLimit = s.mipmapLimit;
    plan.instances.clear();
    plan.opaque.clear();
    plan.transparent.clear();
    plan.casters.clear();
    plan.staticOpaque.clear();
    plan.staticCasters.clear();
    plan.skyPatches.clear();
    plan.objectsInView = 0;
    plan.staticBatchesInView = 0;
    plan.piecesOccluded = 0;
    plan.objectsOccluded = 0;
    plan.shadows = false;
    occlusionOn_ = false;
}

// The view: the camera object's placement without its scale. Returns that placement.
glm::mat4 FrameGather::PlaceView(const Camera& camera, const Settings& s, FramePlan& plan) {
    const GameObject& eye = camera.gameObject();
    const glm::vec3 eyePos = eye.position();
    const glm::mat4 eyeWorld =
        glm::translate(glm::mat4(1), eyePos) * glm::mat4_cast(eye.rotation());
    plan.view = glm::inverse(eyeWorld);
    plan.cameraPosition = eyePos;
    plan.viewDistance =
        std::max(camera.farClip * s.quality->viewDistanceScale, camera.nearClip * 2);
    const float aspect = static_cast<float>(s.outputSize.x) / static_cast<float>(s.outputSize.y);
    plan.projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                       plan.viewDistance);
    plan.viewProjection = plan.projection * plan.view;
    plan.drawSky = camera.drawSky;
    plan.clearColor = camera.clearColor;
    view_ = Frustum::Of(plan.viewProjection);
    return eyeWorld;
}

// Shadows: an orthographic view from the sun over the ground in front of the camera,
// snapped to whole texels so edges do not crawl as the camera moves.
void FrameGather::PlaceShadows(const Settings& s, const glm::mat4& eyeWorld, FramePlan& plan) {
    const glm::vec3 sun = glm::normalize(s.sky->sunDirection);
    if (s.quality->shadowMapSize > 0 && s.quality->shadowDistance > 0 && sun.y > 0.05f) {
        plan.shadows = true;
        plan.shadowDistance = std::min(s.quality->shadowDistance, plan.viewDistance);
        const float radius = plan.shadowDistance * 0.5f;
        const float lift = 150; // room above the ground for tall casters
        const glm::vec3 forward = -glm::vec3(eyeWorld[2]);
        glm::vec3 centre = plan.cameraPosition + forward * radius;
        const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::mat4 view = glm::lookAt(glm::vec3(0), -sun, up);
        const float texel = 2 * radius / static_cast<float>(s.quality->shadowMapSize);
        glm::vec3 lc = glm::vec3(view * glm::vec4(centre, 1));
        lc.x = std::floor(lc.x / texel) * texel;
        lc.y = std::floor(lc.y / texel) * texel;
        centre = glm::vec3(glm::inverse(view) * glm::vec4(lc, 1));
        const glm::mat4 lightView = glm::lookAt(centre + sun * (radius + lift), centre, up);
        const glm::mat4 proj =
            glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * (radius + lift));
        plan.shadowViewProjection = proj * lightView;
        light_ = Frustum::Of(plan.shadowViewProjection);
    }
}

// The sky dome's patches that can show. Only occluders nearer than the far plane stand for
// something drawn: past it the sky shows.
void FrameGather::GatherSkyPatches(FramePlan& plan) {
    SkyPatchesInSight(
        plan.projection * glm::mat4(glm::mat3(plan.view)),
        [&](glm::vec2 lo, glm::vec2 hi) {
            return occlusionOn_ && occlusion_.Covered(lo, hi, plan.viewDistance);
        },
        plan.skyPatches);
}

// The meshes that are not in static batches, and the shape hints, in view or casting shadows.
void FrameGather::GatherObjects(const Scene& scene, FramePlan& plan) {
    opaque_.Reset();
    casters_.Reset();
    transparent_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        // Static opaque meshes are drawn by their batches.
        if (!r->mesh || (r->isStatic && !r->material.transparent()) ||
            &r->gameObject().scene() != &scene || !r->isActiveAndEnabled()) {
            continue;
        }
        AddDrawable(r->mesh, r->material, r->gameObject().localToWorld(), r->castShadows, plan);
    }
    hints_.Collect(scene, [&](const MeshPtr& mesh, const Material& m, const glm::mat4& world) {
        AddDrawable(mesh, m, world, true, plan);
    });
    opaque_.Emit(plan, plan.opaque);
    casters_.Emit(plan, plan.casters);
}

// Transparent copies far to near, merged into runs where neighbours share a mesh.
void FrameGather::OrderTransparent(FramePlan& plan) {
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
    for (const auto& t : transparent_) {
        if (plan.transparent.empty() || plan.transparent.back().mesh != t.mesh ||
            plan.transparent.back().texture != t.texture) {
            plan.transparent.push_back(InstanceRun{t.mesh, t.texture, plan.instances.size(), 0});
        }
        plan.instances.push_back(t.item);
        ++plan.transparent.back().count;
    }
}

// Static batches piece by piece. Pieces in view that reach into the shadow map's box look
// shadows up; the rest are lit as the sun falls, which is what the lookup gives there.
// Pieces hidden behind occluders are left out of the view, never out of the shadow map.
void FrameGather::GatherStaticBatches(FramePlan& plan) {
    auto seen = [&](const BatchPiece& p) {
        if (!view_.Box(p.bounds) || Occluded(p.bounds, plan.piecesOccluded)) {
            return 0;
        }
        return plan.shadows && light_.Box(p.bounds) ? 2 : 1;
    };
    auto casts = [&](const BatchPiece& p) { return light_.Box(p.bounds) ? 1 : 0; };
    for (const StaticBatch* b : statics_.batches()) {
        if (view_.Box(b->bounds) && AddPieces(*b, seen, plan.staticOpaque)) {
            plan.objectsInView += b->members;
            ++plan.staticBatchesInView;
        }
        if (plan.shadows && b->castShadows && light_.Box(b->bounds)) {
            AddPieces(*b, casts, plan.staticCasters);
        }
    }
    // Near to far, with the large batches (ground, water) last: they lie behind everything.
    const glm::vec3 eyeAt = plan.cameraPosition;
    auto order = [eyeAt](const BatchDraw& d) {
        const glm::vec3 closest = glm::clamp(eyeAt, d.bounds.min, d.bounds.max);
        return std::pair(d.batch->large, glm::distance(closest, eyeAt));
    };
    std::stable_sort(plan.staticOpaque.begin(), plan.staticOpaque.end(),
                     [&](const BatchDraw& a, const BatchDraw& b) { return order(a) < order(b); });
}

} // namespace engine
