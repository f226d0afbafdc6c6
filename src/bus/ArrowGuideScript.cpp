#include "bus/ArrowGuideScript.h"

#include "bus/ArrowManager.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

#include <charconv>

namespace brindor {

namespace {
// The place a target's name gives it, or -1 when the name is not a whole number.
int TargetIndex(const std::string& name) {
    int k = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
    return error == std::errc() && end == name.data() + name.size() && k >= 0 ? k : -1;
}
} // namespace

void ArrowGuideScript::OnEnabled() {
    counter = 0;
    ArrowManager* manager = ArrowManager::Instance();
    if (manager && !manager->allTargets.empty()) {
        manager->SetActiveTarget(manager->allTargets.front());
    }
}

void ArrowGuideScript::OnFrame() {
    ArrowManager* manager = ArrowManager::Instance();
    General* general = General::Instance();
    engine::GameObject* arrow = general ? general->Arrow : nullptr;
    if (!manager || !manager->activeTarget || !arrow) {
        return;
    }
    // Level, over the target: the arrow points the way to go, not down into the road.
    glm::vec3 at = manager->activeTarget->position();
    at.y = arrow->position().y;
    if (glm::distance(at, arrow->position()) > 0.01f) {
        arrow->LookAt(at);
    }
}

void ArrowGuideScript::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& reached = other.gameObject();
    if (reached.tag() != "Target") {
        return;
    }
    ArrowManager* manager = ArrowManager::Instance();
    const int k = TargetIndex(reached.name());
    if (!manager || k < 0) {
        return;
    }
    counter = k + 1;
    const auto& targets = manager->allTargets;
    if (std::size_t(k) + 1 >= targets.size()) {
        return; // the last target: the arrow keeps pointing at it
    }
    engine::GameObject* next = targets[std::size_t(k) + 1];
    if (next) {
        next->SetActive(true);
    }
    manager->SetActiveTarget(next);
    reached.SetActive(false);
    for (int i = 0; i <= k; ++i) {
        if (targets[std::size_t(i)]) {
            targets[std::size_t(i)]->SetActive(false);
        }
    }
}

} // namespace brindor
