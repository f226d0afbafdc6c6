/*
 * Keeps the lists that let a ray find nearby broadphase proxies: a map from grid square to entry
 * numbers, and one shared list for entries too large to spread. Add and Update go through List,
 * which records the squares it used, and Unlist later walks those recorded squares. An entry
 * number stays valid until Remove puts it on the free list, from which a later Add takes it again.
 */
#include "platform/physics/RayGrid.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>

namespace engine::physics_detail {

namespace {

const btDbvtVolume& BoxOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
}

} // namespace

std::uint32_t RayGrid::Add(btBroadphaseProxy* proxy) {
    std::uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = std::uint32_t(entries_.size());
        entries_.emplace_back();
    }
    entries_[i] = Entry{};
    entries_[i].proxy = proxy;
    List(i);
    return i;
}

void RayGrid::Remove(std::uint32_t entry) {
    Unlist(entry);
    entries_[entry].proxy = nullptr;
    free_.push_back(entry);
}

void RayGrid::Update(std::uint32_t entry) {
    Entry& e = entries_[entry];
    const btDbvtVolume& box = BoxOf(e.proxy);
    if (box.Mins() == e.lo && box.Maxs() == e.hi) {
        return; // most bodies stand still
    }
    // An entry on the shared list is listed anew on any change of box, so it moves into squares
    // once it spans 1024 or fewer.
    if (e.everywhere || SquaresOf(box.Mins(), box.Maxs()) != e.squares) {
        Unlist(entry);
        List(entry);
    } else {
        e.lo = box.Mins();
        e.hi = box.Maxs();
    }
}

void RayGrid::List(std::uint32_t entry) {
    Entry& e = entries_[entry];
    const btDbvtVolume& box = BoxOf(e.proxy);
    e.squares = SquaresOf(box.Mins(), box.Maxs());
    e.lo = box.Mins();
    e.hi = box.Maxs();
    const Squares& q = e.squares;
    // A box over 32 by 32 squares is still listed in each; 33 by 32 makes 1056 and goes to the
    // shared list.
    e.everywhere = q.count() > kMostSquares;
    if (e.everywhere) {
        everywhere_.push_back(entry);
        return;
    }
    for (int x = q.x0; x <= q.x1; ++x) {
        for (int z = q.z0; z <= q.z1; ++z) {
            squares_[Key(x, z)].push_back(entry);
        }
    }
}

void RayGrid::Unlist(std::uint32_t entry) {
    const Entry& e = entries_[entry];
    if (e.everywhere) {
        std::erase(everywhere_, entry);
        return;
    }
    // The recorded squares say where the entry is listed; the box may have moved since.
    const Squares& q = e.squares;
    for (int x = q.x0; x <= q.x1; ++x) {
        for (int z = q.z0; z <= q.z1; ++z) {
            const auto it = squares_.find(Key(x, z));
            if (it == squares_.end()) {
                continue;
            }
            std::erase(it->second, entry);
            if (it->second.empty()) {
                squares_.erase(it);
            }
        }
    }
}

// The broadphase's own test of a ray against a box of its tree.
bool RayGrid::Meets(const Entry& e, const btVector3& from, const btVector3& inverseDirection,
                    const unsigned signs[3], float lambdaMax) const {
    const btDbvtVolume& box = BoxOf(e.proxy);
    const btVector3 bounds[2] = {box.Mins(), box.Maxs()};
    btScalar tmin = 1;
    return btRayAabb2(from, inverseDirection, signs, bounds, tmin, 0, lambdaMax);
}

} // namespace engine::physics_detail
