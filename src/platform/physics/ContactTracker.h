#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class GameObject;

namespace physics_detail {

// One pair of colliders found touching in a step, with the objects of their bodies (or null
// for static colliders) and, for solid pairs, the speed at which they met.
struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    float relativeSpeed = 0;
    GameObject* bodyA = nullptr;
    GameObject* bodyB = nullptr;
};

// Remembers which collider pairs touch from one step to the next and reports what changed.
// Per step: exits of trigger pairs no longer touching, then for every touching pair in a
// fixed order an enter when it is new and, for trigger pairs, a stay (also in the step of
// the enter). Each report goes to the components of both colliders' objects and of their
// bodies' objects, the trigger's side first. A collider that leaves the world is forgotten
// without an exit.
class ContactTracker {
public:
    void Update(std::vector<Touch>& touches);
    void Forget(const Collider& c);
    void ForgetPair(const Collider& a, const Collider& b);
    void Clear() { pairs_.clear(); }
    int size() const { return int(pairs_.size()); }

private:
    struct Pair {
        Touch touch;
        bool trigger = false;
        std::int64_t seen = 0;
    };
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::int64_t step_ = 0;
};

} // namespace physics_detail
} // namespace engine
