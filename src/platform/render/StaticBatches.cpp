/*
 * Merges the static meshes of a scene into world-space batches, one for each cell of the ground,
 * texture and shadow setting. Update compares every eligible renderer with what it recorded last
 * time, moves it between cells and marks the changed cells dirty, and Rebuild then remakes just
 * those. SplitIntoPieces sorts each batch's triangles by place, so that parts of it can be drawn
 * or left out. The list of batches holds plain pointers into the cells, so it is remade whenever a
 * cell is rebuilt or removed.
 */
#include "platform/render/StaticBatches.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Ids are not handed out twice by Clear or by a cell coming back; a rebuilt cell keeps its id and
// raises its version instead.
std::uint64_t g_nextBatchId = 1;

// Orders the batch's triangles by the square of the ground (`size` metres a side) their
// centres lie in, and records each square's run of indices and the bounds of its triangles.
void SplitIntoPieces(StaticBatch& b, float size) {
    const std::vector<Vertex>& v = b.data.vertices;
    std::vector<std::uint32_t>& indices = b.data.indices;
    // Squares of the world's grid, counted from the one holding the batch's corner.
    const glm::vec3 origin = glm::floor(b.bounds.min / size) * size;
    // One word per triangle: its square (row, then column) above its first index, so sorting
    // the words groups the squares and keeps the triangles' order within each.
    std::vector<std::uint64_t> order;
    order.reserve(indices.size() / 3);
    for (std::uint32_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 c =
            (v[indices[i]].position + v[indices[i + 1]].position + v[indices[i + 2]].position) /
            3.0f;
        // Rounding can put a centre slightly below the origin, and converting a negative float to
        // unsigned is undefined, hence the floor at zero.
        const glm::vec3 at = glm::max((c - origin) / size, glm::vec3(0));
        const auto column = std::min(static_cast<std::uint32_t>(at.x), 0xffffu);
        const auto row = std::min(static_cast<std::uint32_t>(at.z), 0xffffu);
        // Row 1, column 2 and first index 30 give 0x000100020000001E. The upper half names the
        // square and the lower half finds the triangle again.
        order.push_back(static_cast<std::uint64_t>(row << 16 | column) << 32 | i);
    }
    std::sort(order.begin(), order.end());
    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    b.pieces.clear();
    for (std::size_t t = 0; t < order.size(); ++t) {
        // A change in the upper half starts a new piece; its run begins where the sorted indices
        // end so far.
        if (t == 0 || order[t] >> 32 != order[t - 1] >> 32) {
            b.pieces.push_back({Bounds{}, static_cast<std::uint32_t>(sorted.size()), 0});
        }
        BatchPiece& piece = b.pieces.back();
        const auto first = static_cast<std::uint32_t>(order[t]);
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint32_t index = indices[first + k];
            sorted.push_back(index);
            piece.bounds.Add(v[index].position);
        }
        piece.indexCount += 3;
    }
    indices.swap(sorted);
    // Vertices in the order the pieces first use them, so each draw reads a compact range.
    constexpr std::uint32_t kUnplaced = 0xffffffffu;
    std::vector<std::uint32_t> placed(v.size(), kUnplaced);
    std::vector<Vertex> vertices;
    vertices.reserve(v.size());
    for (std::uint32_t& index : indices) {
        // Renumbers by first use: indices 7, 3, 7 become 0, 1, 0. Vertices that no triangle uses
        // are dropped.
        if (placed[index] == kUnplaced) {
            placed[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(v[index]);
        }
        index = placed[index];
    }
    // `v` refers to this same vector, so the swap must wait until the last vertex has been copied.
    b.data.vertices.swap(vertices);
}

} // namespace

// The list goes together with the cells, which own the batches it points to.
void StaticBatches::Clear() {
    members_.clear();
    cells_.clear();
    list_.clear();
}

void StaticBatches::Update(const Scene& scene) {
    ++updates_;
    rebuilds_ = 0;
    auto keyOf = [](const MeshRenderer& r) {
        const Bounds b = r.mesh->bounds().Transformed(r.gameObject().localToWorld());
        const glm::vec3 c = b.center(), e = b.extents();
        // Meshes too wide for a cell share one special cell for each texture and shadow setting,
        // whatever their position.
        if (std::max(e.x, e.z) > kCellSize) {
            return Key{kLargeCell, kLargeCell, r.material.texture, r.castShadows};
        }
        // Rounding down, not towards zero, keeps cells equal in size across the origin: -0.5 falls
        // in cell -1 and 0.5 in cell 0.
        return Key{static_cast<int>(std::floor(c.x / kCellSize)),
                   static_cast<int>(std::floor(c.z / kCellSize)), r.material.texture,
                   r.castShadows};
    };
    // Only compares the pointer and never follows it, so it also works for a renderer that has
    // been destroyed.
    auto leave = [this](const MeshRenderer* r, const Key& key) {
        auto it = cells_.find(key);
        if (it != cells_.end()) {
            std::erase(it->second.members, r);
            it->second.dirty = true;
        }
    };
    auto join = [this](const MeshRenderer* r, const Key& key) {
        Cell& cell = cells_[key];
        cell.members.push_back(r);
        cell.dirty = true;
    };

    for (MeshRenderer* r : MeshRenderer::All()) {
        // Transparent static meshes are drawn sorted with the moving ones.
        if (!r->isStatic || !r->mesh || r->material.transparent() ||
            &r->gameObject().scene() != &scene) {
            continue;
        }
        const bool visible = r->isActiveAndEnabled();
        auto [it, inserted] = members_.try_emplace(r);
        Member& m = it->second;
        if (!inserted && m.serial != r->serial()) {
            leave(r, m.key); // a destroyed renderer's address, reused
            inserted = true;
        }
        if (inserted) {
            m = Member{r->serial(), r->mesh, r->material, r->version(), visible, keyOf(*r), 0};
            join(r, m.key);
        } else if (m.version != r->version() || std::get<2>(m.key) != r->material.texture ||
                   std::get<3>(m.key) != r->castShadows) {
            // Moved, or now belongs to a batch of another kind.
            const Key key = keyOf(*r);
            if (key != m.key) {
                leave(r, m.key);
                join(r, key);
                m.key = key;
            }
            // Needed even when the key is the same, because the batch holds vertices already moved
            // to their world positions.
            cells_[m.key].dirty = true;
        } else if (m.visible != visible || m.mesh != r->mesh || !(m.material == r->material)) {
            // A hidden renderer stays a member of its cell; Rebuild skips it, and showing it again
            // only marks the cell dirty.
            cells_[m.key].dirty = true;
        }
        m.mesh = r->mesh;
        m.material = r->material;
        m.version = r->version();
        m.visible = visible;
        m.seen = updates_;
    }
    // Renderers that went away, stopped being static or left the scene.
    for (auto it = members_.begin(); it != members_.end();) {
        // Whoever was not stamped in this update is gone. This must come before the rebuilds,
        // which follow the member pointers.
        if (it->second.seen != updates_) {
            leave(it->first, it->second.key);
            it = members_.erase(it);
        } else {
            ++it;
        }
    }

    bool changed = false;
    for (auto it = cells_.begin(); it != cells_.end();) {
        Cell& cell = it->second;
        if (cell.members.empty()) {
            it = cells_.erase(it);
            changed = true;
            continue;
        }
        if (cell.dirty) {
            Rebuild(it->first, cell);
            changed = true;
        }
        ++it;
    }
    if (changed) {
        list_.clear();
        for (auto& [key, cell] : cells_) {
            // A cell whose members are all hidden keeps its batch but stays off the list.
            if (cell.batch && cell.batch->members > 0) {
                list_.push_back(cell.batch.get());
            }
        }
    }
}

// Remakes the whole batch from the cell's visible members. The batch object is created once and
// reused, so its address and id stay the same while the version tells that its contents changed.
void StaticBatches::Rebuild(const Key& key, Cell& cell) {
    if (!cell.batch) {
        cell.batch = std::make_unique<StaticBatch>();
        cell.batch->id = g_nextBatchId++;
        cell.batch->large = std::get<0>(key) == kLargeCell;
    }
    StaticBatch& b = *cell.batch;
    b.data.vertices.clear();
    b.data.indices.clear();
    b.members = 0;
    for (const MeshRenderer* r : cell.members) {
        if (!r->isActiveAndEnabled()) {
            continue;
        }
        // Marks where this mesh's vertices begin, so its texture scale and offset touch no other
        // member's. With scale 4 and offset 0.25, a coordinate of 0.5 becomes 2.25.
        const std::size_t first = b.data.vertices.size();
        b.data.Append(r->mesh->data(), r->gameObject().localToWorld(), r->material.color);
        for (std::size_t i = first; i < b.data.vertices.size(); ++i) {
            glm::vec2& uv = b.data.vertices[i].uv;
            uv = uv * r->material.textureScale + r->material.textureOffset;
        }
        // Texture and shadow setting are part of the key, so members of one cell agree on them and
        // any one may set them.
        b.texture = r->material.texture;
        b.castShadows = r->castShadows;
        ++b.members;
    }
    b.bounds = b.data.bounds();
    // Comes after the bounds, whose lower corner fixes the origin of the grid. Large batches use
    // the coarser cell size for their pieces.
    SplitIntoPieces(b, b.large ? kCellSize : kPieceSize);
    ++b.version;
    cell.dirty = false;
    ++rebuilds_;
}

} // namespace engine
