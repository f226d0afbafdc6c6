/*
 * Hands a button's named handlers to its listener list and looks buttons up by handler name. Click
 * runs them only while the button is clickable, and ClickHandler goes through it too.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Scene.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"

namespace engine {

ListenerId Button::AddListener(std::string name, std::function<void()> handler) {
    return listeners_.Add(std::move(handler), std::move(name));
}

bool Button::RemoveListener(ListenerId id) {
    return listeners_.Remove(id);
}

std::size_t Button::RemoveListeners(std::string_view name) {
    return listeners_.RemoveNamed(name);
}

bool Button::Click() {
    if (!clickable()) {
        return false;
    }
    listeners_.Invoke();
    // Also true when the button has no handlers at all.
    return true;
}

Button* FindButtonHandler(const Scene& scene, std::string_view handlerName) {
    Button* fallback = nullptr;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (!b->HasListener(handlerName)) {
            continue;
        }
        if (b->clickable()) {
            return b;
        }
        // The first match that can't be clicked now is kept, so callers can tell it from no match;
        // ClickHandler returns false for both.
        if (!fallback) {
            fallback = b;
        }
    }
    return fallback;
}

bool ClickHandler(const Scene& scene, std::string_view handlerName) {
    Button* b = FindButtonHandler(scene, handlerName);
    return b && b->Click();
}

bool OnScreen(const Button& b) {
    if (!b.clickable() || InheritedAlpha(b.gameObject()) <= 0) {
        return false;
    }
    const auto* layout = b.gameObject().GetComponent<RectLayout>();
    if (!layout) {
        return true;
    }
    const ScreenRect rect = layout->screenRect();
    // A mirrored element still counts, as screenRect gives sizes without sign: width 100 at scale
    // -1 is 100, at scale 0 it is 0 and fails.
    return rect.size.x > 0 && rect.size.y > 0;
}

Button* FindShownHandler(const Scene& scene, std::string_view handlerName) {
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (b->HasListener(handlerName) && OnScreen(*b)) {
            return b;
        }
    }
    return nullptr;
}

} // namespace engine
