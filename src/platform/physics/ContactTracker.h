#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class GameObject;

namespace physics_detail {

// One pair of colliders found touching in a step, with the objects of their bodies (or null
// for static colliders) and, for solid pairs, the speed at which they met and where they
// touch in the world (the middle of their deepest contact point).
struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    float relativeSpeed = 0;
    GameObject* bodyA = nullptr;
    GameObject* bodyB = nullptr;
    glm::vec3 point{0};
};

// Remembers which collider pairs touch from one step to the next and reports what changed.
// Per step: exits of trigger pairs no longer touching, then for every touching pair in a
// fixed order an enter when it is new and, for trigger pairs, a stay (also in the step of
// the enter). Each report goes to the components of both colliders' objects and of their
// bodies' objects, the trigger's side first. A collider that leaves the world is forgotten
// without an exit.
//
// A solid pair that stops touching is held rather than ended, so that one touch is one enter:
// - A body pressed against another (a bus nosed into a wall or a parked car, nodding on its
//   springs) loses all its contact points for a step or two every second or so while the two
//   still touch: the solver holds them at a hair's depth, the contact test finds nothing at
//   zero depth, and the next step the body has sunk back in.
// - A bus that drives into a wall recoils off it before the throttle brings it back.
// The pair ends, and the next touch is a new enter, once it has been apart for `kHoldSteps`
// and the spots where the two last touched have moved more than `kHoldDistance` apart.
// Triggers need no hold: nothing pushes their sides apart, so their overlap ends only when it
// really does (a bus nodding at a volume's edge does not flicker), and they exit at once.
class ContactTracker {
public:
    // Measured with the six garage buses driven into a wall and held there: pressed contacts
    // drop out for 1 to 3 steps with the touching spots under 5 mm apart; recoils part them by
    // under 6 cm after hits below 10 m/s and by 0.2-0.35 m after hits at 16 m/s, for up to
    // 1.7 s; from 30 m/s a bus rebounds half a metre or more, and its return is a new hit.
    // The step count keeps a dropout while sliding along a wall from ending the pair.
    static constexpr int kHoldSteps = 10;        // 0.2 s of fixed steps
    static constexpr float kHoldDistance = 0.5f; // metres

    void Update(std::vector<Touch>& touches);
    void Forget(const Collider& c);
    void ForgetPair(const Collider& a, const Collider& b);
    void Clear() { pairs_.clear(); }
    int size() const { return int(pairs_.size()); }

private:
    struct Pair {
        Touch touch;
        bool trigger = false;
        std::int64_t seen = 0; // the last step it touched
        // Solid pairs: where they last touched, in the space of each side's object.
        glm::vec3 onA{0}, onB{0};
        std::uint64_t stampA = 0, stampB = 0; // the sides' transform stamps at that time
    };
    // A held solid pair that is over: apart long enough and far enough.
    bool Ended(const Pair& p) const;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order_;   // a step's touches, sorted
    std::vector<std::pair<std::uint64_t, std::uint32_t>> scratch_; // the sort's other half
    std::int64_t step_ = 0;
};

} // namespace physics_detail
} // namespace engine
