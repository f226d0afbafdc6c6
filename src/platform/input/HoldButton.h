#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Listeners.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// What an on-screen hold button does for the driving controls, if anything.
enum class DriveRole { None, SteerLeft, SteerRight, Throttle, Brake, Handbrake };

// A button that acts while a pointer is held down on it (pedals, steering buttons, the horn)
// rather than on a click. It is held while at least one finger or the mouse is down on it;
// it lets go when the last one lifts or slides off, or when it can no longer be pressed.
// Its click handlers (Button::AddListener) run on the press, its release handlers on the
// release; both carry names, like a button's, for recorded input.
//
// Needs a RectLayout on the same object: that rectangle is what a pointer must be on.
class HoldButton : public Button {
public:
    HoldButton() = default;
    explicit HoldButton(DriveRole driveRole) : role(driveRole) {}
    ~HoldButton() override;

    DriveRole role = DriveRole::None;

    bool held() const { return held_; }

    ListenerId AddReleaseListener(std::string name, std::function<void()> handler);
    std::size_t RemoveReleaseListeners(std::string_view name);
    bool HasReleaseListener(std::string_view name) const { return release_.Has(name); }
    std::vector<std::string> releaseListenerNames() const { return release_.names(); }

    // Called by the input facility's pointer router.
    // Held from now on, and the press handlers run; nothing happens when it cannot be pressed.
    bool Press();
    // Let go, and the release handlers run. Returns whether it was held.
    bool Release();
    // Let go without running anything (its scene is going away).
    void Drop() { held_ = false; }

    void OnEnabled() override;
    void OnDisabled() override;

    // Every hold button that is enabled on an active object, in any runtime.
    static const std::vector<HoldButton*>& Live() { return Registry(); }

private:
    static std::vector<HoldButton*>& Registry();

    Listeners release_;
    bool held_ = false;
};

// Replays of recorded presses by handler name.
// Presses the button on screen (OnScreen) with this click handler as a pointer would: a hold
// button is held, any other button clicked. Returns whether its handlers ran; a button that is
// hidden, faded out or greyed is not pressed, as no player could press it.
bool PressHandler(const Scene& scene, std::string_view handlerName);
// The hold button on an active object with a release handler of this name, preferring one
// that is held.
HoldButton* FindReleaseHandler(const Scene& scene, std::string_view handlerName);
// Lets go of the hold button FindReleaseHandler finds. Returns whether its handlers ran.
bool ReleaseHandler(const Scene& scene, std::string_view handlerName);

} // namespace engine
