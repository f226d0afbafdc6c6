/*
 * Finds which course target belongs to the finished place, by climbing parent links, and hands the
 * guidance to the target after it.
 */
#include "stops/Guidance.h"

#include "bus/ArrowManager.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

bool Within(const engine::GameObject* o, const engine::GameObject& place) {
    for (; o; o = o->parent()) {
        if (o == &place) {
            return true;
        }
    }
    return false;
}

} // namespace

void MoveGuidanceOnFrom(engine::GameObject& place) {
    ArrowManager* manager = ArrowManager::Instance();
    // Only while the guidance still leads here: asked again later, it has moved on already.
    if (!manager || !Within(manager->activeTarget, place)) {
        return;
    }
    const auto& targets = manager->allTargets;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (!Within(targets[k], place)) {
            continue;
        }
        // Earlier targets go off too: with four targets and a match at index 1, 0 and 1 go off and
        // 2 comes on. A match on the last one leaves next null, so no target is active afterwards.
        for (std::size_t i = 0; i <= k; ++i) {
            if (targets[i]) {
                targets[i]->SetActive(false);
            }
        }
        engine::GameObject* next = k + 1 < targets.size() ? targets[k + 1] : nullptr;
        if (next) {
            next->SetActive(true);
        }
        manager->SetActiveTarget(next);
        return;
    }
}

} // namespace brindor
