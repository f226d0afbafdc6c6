/*
 * Passes a component's requests on through its object's scene: a changed enabled flag makes the
 * scene refresh it, and timed work goes to the runtime's scheduler with the object as owner. The
 * sequence calls need a component already attached to an object.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace engine {

void Component::setEnabled(bool on) {
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    // The flag is already changed when the scene refreshes. Before attachment or during loading it
    // is merely stored.
    if (gameObject_ && !gameObject_->scene().loading()) {
        gameObject_->scene().Refresh(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

SequenceId Component::StartSequence(Sequence sequence) {
    return gameObject_->scene().runtime().sequences().Start(std::move(sequence), gameObject_);
}

void Component::StopSequence(SequenceId id) {
    gameObject_->scene().runtime().sequences().Stop(id);
}

namespace {
// Taken by value so the coroutine keeps its own `fn` after Invoke has returned.
Sequence CallLater(std::function<void()> fn, float seconds) {
    co_await GameSeconds{seconds};
    fn();
}
} // namespace

SequenceId Component::Invoke(std::function<void()> fn, float gameSeconds) {
    return StartSequence(CallLater(std::move(fn), gameSeconds));
}

} // namespace engine
