/*
 * Turns pointer events into button clicks, hold presses and wheel drags. Handle keeps one Pointer
 * per id from its Down until its Up or Cancel: Down picks a target by hit test, Move drags the
 * wheel or looks again for a hold button, and Lift ends what the pointer was doing. SetHold
 * decides when a hold button shared by several pointers is really pressed or released. The hit
 * tests share a cached draw order, which is dropped after a handler runs.
 */
#include "platform/input/PointerRouter.h"

#include "platform/input/HitTest.h"
#include "platform/input/SteeringWheel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

void Record(std::vector<UiPress>& presses, const std::vector<std::string>& names, bool release) {
    // The first name finds the button again on replay; pressing it runs all its handlers.
    if (!names.empty()) {
        presses.push_back(UiPress{names.front(), release});
    }
}

bool Gone(const Component& c) {
    return c.gameObject().destroyed() || c.gameObject().destroyPending();
}

} // namespace

// The result points into pointers_, so adding or erasing an entry makes it stale.
PointerRouter::Pointer* PointerRouter::Find(PointerId id) {
    for (Pointer& p : pointers_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

const std::vector<RectLayout*>& PointerRouter::Order(const Scene& scene) {
    if (orderScene_ != &scene) {
        order_ = DrawOrder(scene);
        orderScene_ = &scene;
    }
    return order_;
}

void PointerRouter::Handle(const PointerEvent& event, const Scene* scene,
                           std::vector<UiPress>& presses) {
    Pointer* p = Find(event.id);
    switch (event.phase) {
    case PointerPhase::Down: {
        if (p) {
            // A second press without a release in between: the first one is over.
            Lift(*p, scene, false, presses);
            p->position = event.position;
        } else {
            pointers_.push_back(Pointer{event.id, event.position});
            p = &pointers_.back();
        }
        // The pointer is tracked even without a scene, so its Up finds an entry and a later Move
        // over a scene can still take a hold button.
        if (!scene) {
            return;
        }
        const UiHit hit = HitTest(Order(*scene), event.position);
        if (hit.wheel) {
            p->wheel = hit.wheel;
            hit.wheel->Grab(event.position);
        } else if (auto* hold = dynamic_cast<HoldButton*>(hit.button)) {
            SetHold(*p, hold, presses);
        } else {
            // Move never changes this target, which is why sliding off and back still clicks.
            p->pressed = hit.button;
        }
        return;
    }
    case PointerPhase::Move:
        if (!p) {
            return; // the mouse moving with no button held
        }
        p->position = event.position;
        if (p->wheel) {
            p->wheel->Drag(event.position);
        } else if (scene) {
            const UiHit hit = HitTest(Order(*scene), event.position);
            SetHold(*p, dynamic_cast<HoldButton*>(hit.button), presses);
        }
        return;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        if (!p) {
            return;
        }
        p->position = event.position;
        Lift(*p, scene, event.phase == PointerPhase::Up, presses);
        // Erasing ends p's validity, so Lift has to come first.
        pointers_.erase(pointers_.begin() + (p - pointers_.data()));
        return;
    }
}

void PointerRouter::Lift(Pointer& p, const Scene* scene, bool click,
                         std::vector<UiPress>& presses) {
    if (p.wheel) {
        p.wheel->LetGo();
        p.wheel = nullptr;
    }
    // Release handlers run before the click's hit test; if one ran, the order is rebuilt for that
    // test.
    SetHold(p, nullptr, presses);
    Button* pressed = std::exchange(p.pressed, nullptr);
    if (!click || !pressed || !scene) {
        return;
    }
    if (HitTest(Order(*scene), p.position).button != pressed) {
        return;
    }
    // Names are read before Click, since a handler may change the listeners.
    const auto names = pressed->listenerNames();
    if (pressed->Click()) {
        Record(presses, names, false);
        Invalidate();
    }
}

bool PointerRouter::HeldByAnother(const HoldButton* b, const Pointer& except) const {
    // Pointers are told apart by address, so `except` must be the entry in pointers_ and not a
    // copy.
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& q) { return &q != &except && q.hold == b; });
}

void PointerRouter::SetHold(Pointer& p, HoldButton* next, std::vector<UiPress>& presses) {
    if (p.hold == next) {
        return;
    }
    HoldButton* previous = std::exchange(p.hold, next);
    // With two fingers on one button, the first to lift only clears its own hold; the second finds
    // no other holder and runs the release.
    if (previous && !HeldByAnother(previous, p)) {
        if (Gone(*previous)) {
            previous->Drop();
        } else if (previous->Release()) {
            Record(presses, previous->releaseListenerNames(), true);
            Invalidate();
        }
    }
    if (next && !next->held()) {
        const auto names = next->listenerNames();
        if (next->Press()) {
            Record(presses, names, false);
            Invalidate();
        }
    }
}

void PointerRouter::Validate(std::vector<UiPress>& presses) {
    for (Pointer& p : pointers_) {
        if (p.hold && !p.hold->clickable()) {
            SetHold(p, nullptr, presses);
        }
        if (p.wheel && !p.wheel->isActiveAndEnabled()) {
            // No LetGo is needed: the wheel's OnDisabled has already let go and centred it.
            p.wheel = nullptr;
        }
        if (p.pressed && !p.pressed->clickable()) {
            p.pressed = nullptr;
        }
    }
}

void PointerRouter::CancelAll(std::vector<UiPress>& presses) {
    for (Pointer& p : pointers_) {
        Lift(p, nullptr, false, presses);
    }
    // Cleared only after the loop, because HeldByAnother reads the other entries while each one
    // lifts.
    pointers_.clear();
}

void PointerRouter::DropTargets() {
    for (Pointer& p : pointers_) {
        if (p.hold) {
            p.hold->Drop();
        }
        p.hold = nullptr;
        p.wheel = nullptr;
        p.pressed = nullptr;
    }
    order_.clear();
    orderScene_ = nullptr;
}

bool PointerRouter::holding(DriveRole role) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) {
        // A hold is kept even when Press returned false, so held() is checked as well.
        return p.hold && p.hold->held() && p.hold->role == role;
    });
}

bool PointerRouter::anyDown() const {
    return !pointers_.empty();
}

Button* PointerRouter::pressedButton(PointerId id) const {
    for (const Pointer& p : pointers_) {
        if (p.id == id) {
            return p.pressed;
        }
    }
    return nullptr;
}

} // namespace engine
