#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A pressable widget. Each click handler carries a name (the game's operation it calls, such
// as "ContinueButton") so that recorded input can say which handler a press meant and replay
// it by name.
class Button : public Component {
public:
    bool interactable = true;

    ListenerId AddListener(std::string name, std::function<void()> handler);
    bool RemoveListener(ListenerId id);
    std::size_t RemoveListeners(std::string_view name);
    void RemoveAllListeners() { listeners_.Clear(); }
    bool HasListener(std::string_view name) const { return listeners_.Has(name); }
    std::vector<std::string> listenerNames() const { return listeners_.names(); }

    // Interactable, enabled and on an active object.
    bool clickable() const { return interactable && isActiveAndEnabled(); }
    // A press: runs every handler, in the order added, when clickable. Returns whether it did.
    bool Click();

private:
    Listeners listeners_;
};

// The button on an active object that has a handler of this name, preferring one that is
// clickable now; null when there is none.
Button* FindButtonHandler(const Scene& scene, std::string_view handlerName);
// Presses the button FindButtonHandler finds. Returns whether its handlers ran.
bool ClickHandler(const Scene& scene, std::string_view handlerName);

// Shown to the player and pressable: clickable, not faded out entirely (group alpha 0) and not
// scaled away to nothing. What a player can press, whatever the device they press it with.
bool OnScreen(const Button& button);
// The first button on screen that has a handler of this name; null when none is.
Button* FindShownHandler(const Scene& scene, std::string_view handlerName);

} // namespace engine
