/*
 * Keeps one list of focuses for all scenes, which each joins in OnEnabled and leaves in
 * OnDisabled, and searches it for the one nearest a point in a given scene.
 */
#include "platform/traffic/TrafficFocus.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<TrafficFocus*>& Registry() {
    static std::vector<TrafficFocus*> all;
    return all;
}

} // namespace

void TrafficFocus::OnEnabled() {
    Registry().push_back(this);
}

void TrafficFocus::OnDisabled() {
    std::erase(Registry(), this);
}

const TrafficFocus* TrafficFocus::Nearest(const Scene& scene, glm::vec3 point) {
    const TrafficFocus* best = nullptr;
    float bestDistance = 0;
    for (const TrafficFocus* f : Registry()) {
        if (&f->gameObject().scene() != &scene) {
            continue;
        }
        const glm::vec3 d = f->gameObject().position() - point;
        // Squared and without height, which is enough to compare: an offset of (3, 50, 4) gives
        // 25. On a tie the earlier in the list stays.
        const float distance = d.x * d.x + d.z * d.z;
        if (!best || distance < bestDistance) {
            best = f;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace engine
