#include "platform/physics/ContactTracker.h"

#include "platform/physics/Collider.h"
#include "platform/physics/WorldPose.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace engine::physics_detail {

namespace {

std::uint64_t KeyOf(const Collider& a, const Collider& b) {
    std::uint32_t x = a.serial(), y = b.serial();
    if (x > y) {
        std::swap(x, y);
    }
    return (std::uint64_t(x) << 32) | y;
}

// Still worth reporting about: in the world, live and not on its way out of the scene.
bool Present(const Collider& c) {
    const GameObject& o = c.gameObject();
    return c.inWorld() && c.live() && !o.destroyPending() && !o.destroyed();
}

// A point of the world in the collider's object's space (an axis scaled to nothing maps to 0).
glm::vec3 LocalPoint(const Collider& c, glm::vec3 world) {
    const Pose pose = WorldPose(c.gameObject());
    const glm::vec3 turned = glm::inverse(pose.rotation) * (world - pose.position);
    glm::vec3 local{0};
    for (int i = 0; i < 3; ++i) {
        local[i] = pose.scale[i] != 0 ? turned[i] / pose.scale[i] : 0;
    }
    return local;
}

// Sorts (key, index) entries made in index order by key, those of one key in index order: the
// order std::sort gives them. A step has hundreds of touches (every parked car resting on the
// road) and their keys take few bytes, so a radix sort over the bytes the keys differ in costs
// a fraction of a comparison sort.
void SortByKey(std::vector<std::pair<std::uint64_t, std::uint32_t>>& entries,
               std::vector<std::pair<std::uint64_t, std::uint32_t>>& scratch) {
    if (entries.size() < 2) {
        return;
    }
    std::uint64_t differ = 0;
    for (const auto& e : entries) {
        differ |= e.first ^ entries.front().first;
    }
    scratch.resize(entries.size());
    for (int shift = 0; shift < 64 && (differ >> shift) != 0; shift += 8) {
        if (((differ >> shift) & 0xff) == 0) {
            continue;
        }
        std::size_t counts[257] = {};
        for (const auto& e : entries) {
            ++counts[((e.first >> shift) & 0xff) + 1];
        }
        for (int b = 0; b < 256; ++b) {
            counts[b + 1] += counts[b];
        }
        for (const auto& e : entries) {
            scratch[counts[(e.first >> shift) & 0xff]++] = e; // stable: equal bytes keep order
        }
        entries.swap(scratch);
    }
}

enum class Phase { Enter, Stay, Exit };

// Calls `fn` on every live component of the object; callbacks may add components.
template <class Fn> void NotifyObject(GameObject& o, Fn&& fn) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->live()) {
            fn(*c);
        }
    }
}

// Reports to one side of a pair: the collider's object, then its body's object.
template <class Fn> void NotifySide(const Touch& t, bool sideA, Fn&& fn) {
    Collider& other = sideA ? *t.b : *t.a;
    GameObject& own = (sideA ? t.a : t.b)->gameObject();
    GameObject* body = sideA ? t.bodyA : t.bodyB;
    NotifyObject(own, [&](Component& c) { fn(c, other); });
    if (body && body != &own) {
        NotifyObject(*body, [&](Component& c) { fn(c, other); });
    }
}

void Report(Phase phase, const Touch& t, bool trigger) {
    if (!trigger) {
        for (bool sideA : {true, false}) {
            NotifySide(t, sideA, [&](Component& c, Collider& other) {
                c.OnCollisionEnter(Collision{&other.gameObject(), &other, t.relativeSpeed});
            });
        }
        return;
    }
    const bool aFirst = t.a->isTrigger || !t.b->isTrigger;
    for (bool sideA : {aFirst, !aFirst}) {
        NotifySide(t, sideA, [&](Component& c, Collider& other) {
            switch (phase) {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
            }
        });
    }
}

} // namespace

void ContactTracker::Update(std::vector<Touch>& touches) {
    ++step_;
    for (Touch& t : touches) {
        if (t.a->serial() > t.b->serial()) {
            std::swap(t.a, t.b);
            std::swap(t.bodyA, t.bodyB);
        }
    }
    // The touches in the order of their pairs' keys, those of one pair in the order they came.
    order_.clear();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        order_.emplace_back(KeyOf(*touches[i].a, *touches[i].b), std::uint32_t(i));
    }
    SortByKey(order_, scratch_);

    // Mark what touches now; several manifolds of one pair merge, keeping the hardest hit.
    std::vector<std::uint64_t> current;
    std::vector<bool> fresh, trigger;
    current.reserve(touches.size());
    for (const auto& [key, index] : order_) {
        const Touch& t = touches[index];
        if (!current.empty() && current.back() == key) {
            if (fresh.back()) {
                Touch& kept = pairs_[key].touch;
                kept.relativeSpeed = std::max(kept.relativeSpeed, t.relativeSpeed);
            }
            continue;
        }
        auto [it, inserted] = pairs_.try_emplace(key);
        Pair& p = it->second;
        if (inserted) {
            p.touch = t;
            p.trigger = t.a->isTrigger || t.b->isTrigger;
        } else {
            p.touch.bodyA = t.bodyA;
            p.touch.bodyB = t.bodyB;
        }
        p.seen = step_;
        if (!p.trigger) {
            // Two things resting still on each other (parked cars asleep on the road) touch
            // at the same spots: work them out again only when either side has moved.
            const std::uint64_t stampA = t.a->gameObject().transformStamp();
            const std::uint64_t stampB = t.b->gameObject().transformStamp();
            if (inserted || stampA != p.stampA || stampB != p.stampB) {
                p.onA = LocalPoint(*t.a, t.point);
                p.onB = LocalPoint(*t.b, t.point);
                p.stampA = stampA;
                p.stampB = stampB;
            }
        }
        current.push_back(key);
        fresh.push_back(inserted);
        trigger.push_back(p.trigger);
    }

    // Trigger pairs no longer touching exit; solid ones are held until they are over.
    std::vector<std::pair<std::uint64_t, Pair>> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Pair& p = it->second;
        if (p.seen == step_ || (!p.trigger && !Ended(p))) {
            ++it;
            continue;
        }
        if (p.trigger) {
            exits.emplace_back(it->first, p);
        }
        it = pairs_.erase(it);
    }
    std::sort(exits.begin(), exits.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [key, p] : exits) {
        if (Present(*p.touch.a) && Present(*p.touch.b)) {
            Report(Phase::Exit, p.touch, true);
        }
    }

    // Callbacks may switch colliders off (which forgets their pairs): look every pair up again
    // before reporting it.
    auto live = [this](std::uint64_t key, Pair& out) {
        auto it = pairs_.find(key);
        if (it == pairs_.end() || !Present(*it->second.touch.a) || !Present(*it->second.touch.b)) {
            return false;
        }
        out = it->second;
        return true;
    };
    for (std::size_t i = 0; i < current.size(); ++i) {
        Pair p;
        if (fresh[i] && live(current[i], p)) {
            Report(Phase::Enter, p.touch, p.trigger);
        }
        // A pair keeps its kind while tracked: only trigger pairs need the second look.
        if (trigger[i] && live(current[i], p) && p.trigger) {
            Report(Phase::Stay, p.touch, true);
        }
    }
}

bool ContactTracker::Ended(const Pair& p) const {
    if (step_ - p.seen < kHoldSteps) {
        return false; // not apart long enough: no need to work out where the sides are
    }
    const glm::vec3 a = Apply(WorldPose(p.touch.a->gameObject()), p.onA);
    const glm::vec3 b = Apply(WorldPose(p.touch.b->gameObject()), p.onB);
    const glm::vec3 d = a - b;
    return glm::dot(d, d) > kHoldDistance * kHoldDistance;
}

void ContactTracker::Forget(const Collider& c) {
    std::erase_if(pairs_, [&c](const auto& kv) {
        return kv.second.touch.a == &c || kv.second.touch.b == &c;
    });
}

void ContactTracker::ForgetPair(const Collider& a, const Collider& b) {
    pairs_.erase(KeyOf(a, b));
}

} // namespace engine::physics_detail
