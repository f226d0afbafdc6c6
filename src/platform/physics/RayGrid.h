#pragma once

#include <LinearMath/btVector3.h>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct btBroadphaseProxy;

namespace engine::physics_detail {

// The solid things of a physics world on a grid of squares seen from above, for rays. The
// broadphase's trees hold a town's thousands of colliders under boxes that overlap so much
// (long roads, slabs of ground under everything) that even a short ray down to the road tests
// a hundred of them. A ray here looks only at the things listed in the squares it crosses,
// plus the few that span most of the world.
//
// It offers the ray exactly the things the broadphase would (those whose broadphase box the
// ray meets), reading the boxes from the broadphase at the time of the ray; it only needs to
// be told when a box may have moved to other squares (Update).
class RayGrid {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr float kSquare = 16.0f; // metres
    // Things over this many squares are looked at by every ray instead.
    static constexpr int kMostSquares = 1024;
    // Rays whose squares would be more than this go to the broadphase instead.
    static constexpr int kMostRaySquares = 32;

    // The entry of a broadphase proxy of the world's Bullet broadphase (btDbvtBroadphase).
    std::uint32_t Add(btBroadphaseProxy* proxy);
    void Remove(std::uint32_t entry);
    // Lists the entry again if its box has moved to other squares.
    void Update(std::uint32_t entry);

    // Calls visit(proxy) for every thing whose box the ray from `from` (with the broadphase
    // ray's inverse direction, signs and length along it) meets. False when the ray crosses
    // too many squares and nothing was visited: ask the broadphase.
    template <class Visit>
    bool Walk(const btVector3& from, const btVector3& to, const btVector3& inverseDirection,
              const unsigned signs[3], float lambdaMax, Visit&& visit);

    int entryCount() const { return int(entries_.size() - free_.size()); }

private:
    // The squares a box from `lo` to `hi` reaches into, inclusive.
    struct Squares {
        int x0, x1, z0, z1;
        bool operator==(const Squares&) const = default;
        // In 64 bits: a box or ray reaching far enough spans more squares than an int holds.
        std::int64_t count() const { return std::int64_t(x1 - x0 + 1) * std::int64_t(z1 - z0 + 1); }
    };
    static Squares SquaresOf(const btVector3& lo, const btVector3& hi) {
        return {SquareOf(lo.x()), SquareOf(hi.x()), SquareOf(lo.z()), SquareOf(hi.z())};
    }

    struct Entry {
        btBroadphaseProxy* proxy = nullptr;
        Squares squares{0, -1, 0, -1};      // listed in
        btVector3 lo{0, 0, 0}, hi{0, 0, 0}; // the box when it was listed
        bool everywhere = false;
        std::uint32_t mark = 0; // the last ray that looked at it
    };

    static std::uint64_t Key(int x, int z) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z);
    }
    void List(std::uint32_t entry);
    void Unlist(std::uint32_t entry);
    bool Meets(const Entry& e, const btVector3& from, const btVector3& inverseDirection,
               const unsigned signs[3], float lambdaMax) const;
    static int SquareOf(float v) {
        // floor(v / kSquare) for the world's sizes, without a call.
        const float q = std::clamp(v * (1 / kSquare), -1e9f, 1e9f);
        const int i = int(q);
        return float(i) > q ? i - 1 : i;
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> squares_;
    std::vector<std::uint32_t> everywhere_;
    std::uint32_t rays_ = 0;
};

template <class Visit>
bool RayGrid::Walk(const btVector3& from, const btVector3& to, const btVector3& inverseDirection,
                   const unsigned signs[3], float lambdaMax, Visit&& visit) {
    // A millimetre more each way, for the rounding of the broadphase's walk along the ray.
    const btVector3 pad(1e-3f, 1e-3f, 1e-3f);
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    const Squares r = SquaresOf(lo - pad, hi + pad);
    if (r.count() > kMostRaySquares) {
        return false;
    }
    if (++rays_ == 0) {
        for (Entry& e : entries_) {
            e.mark = 0;
        }
        rays_ = 1;
    }
    const std::uint32_t ray = rays_;
    auto look = [&](std::uint32_t i) {
        Entry& e = entries_[i];
        if (e.mark == ray) {
            return;
        }
        e.mark = ray;
        if (Meets(e, from, inverseDirection, signs, lambdaMax)) {
            visit(e.proxy);
        }
    };
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const auto it = squares_.find(Key(x, z));
            if (it == squares_.end()) {
                continue;
            }
            // Visiting may not change the grid, so the list stays put.
            for (std::uint32_t i : it->second) {
                look(i);
            }
        }
    }
    for (std::uint32_t i : everywhere_) {
        look(i);
    }
    return true;
}

} // namespace engine::physics_detail
