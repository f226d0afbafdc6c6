#pragma once

#include "platform/input/HoldButton.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputFrame.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Button;
class RectLayout;
class Scene;
class SteeringWheel;

// Routes the mouse and every finger to the UI of the active scene:
//  - a press and a release on the same clickable button clicks it (sliding off and back on
//    before lifting still counts; lifting elsewhere does not);
//  - a hold button is held while any pointer is down on it: pressing on it, or sliding onto
//    it, holds it; lifting or sliding off lets go once no other pointer holds it;
//  - a press on a steering wheel grabs it, and the pointer drags it until it lifts, wherever
//    it goes.
// Handlers run as the events are routed; what ran is added to `presses` by name.
class PointerRouter {
public:
    void Handle(const PointerEvent& event, const Scene* scene, std::vector<UiPress>& presses);
    // Once a frame after the events: lets go of hold buttons and wheels that can no longer be
    // pressed (hidden, disabled, made non-interactable) and forgets clicks on such buttons.
    void Validate(std::vector<UiPress>& presses);
    // Every pointer lifts without clicking (the window lost focus).
    void CancelAll(std::vector<UiPress>& presses);
    // Forgets every target without running anything (the scene is closing). Pointers still
    // down stay down but press nothing until they lift.
    void DropTargets();
    // The scene may have changed since the last events (call before a frame's events).
    void Invalidate() { orderScene_ = nullptr; }

    bool holding(DriveRole role) const;
    bool anyDown() const;
    // The button a pointer went down on and may click, for a pressed look.
    Button* pressedButton(PointerId id) const;

private:
    struct Pointer {
        PointerId id;
        glm::vec2 position{0};
        Button* pressed = nullptr;  // went down on it; a release on it clicks
        HoldButton* hold = nullptr; // held by this pointer
        SteeringWheel* wheel = nullptr;
    };
    Pointer* Find(PointerId id);
    const std::vector<RectLayout*>& Order(const Scene& scene);
    void SetHold(Pointer& p, HoldButton* next, std::vector<UiPress>& presses);
    void Lift(Pointer& p, const Scene* scene, bool click, std::vector<UiPress>& presses);
    bool HeldByAnother(const HoldButton* b, const Pointer& except) const;

    std::vector<Pointer> pointers_;
    // The draw order of the scene, kept while no handler has run (handlers may change it).
    std::vector<RectLayout*> order_;
    const Scene* orderScene_ = nullptr;
};

} // namespace engine
