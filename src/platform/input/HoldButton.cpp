/*
 * Turns a pointer's down and up into paired press and release handlers, with held_ making sure
 * neither runs twice in a row. Enabled buttons also sit in one process-wide list. The free
 * functions replay input by handler name, finding a button in the scene and going through the same
 * Press and Release.
 */
#include "platform/input/HoldButton.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

std::vector<HoldButton*>& HoldButton::Registry() {
    static std::vector<HoldButton*> live;
    return live;
}

HoldButton::~HoldButton() {
    std::erase(Registry(), this);
}

ListenerId HoldButton::AddReleaseListener(std::string name, std::function<void()> handler) {
    return release_.Add(std::move(handler), std::move(name));
}

std::size_t HoldButton::RemoveReleaseListeners(std::string_view name) {
    return release_.RemoveNamed(name);
}

bool HoldButton::Press() {
    if (held_ || !clickable()) {
        return false;
    }
    // Set before the handlers run, so a handler that calls Press again gets false instead of
    // recursing. Release clears the flag first for the same reason.
    held_ = true;
    Click();
    return true;
}

bool HoldButton::Release() {
    if (!held_) {
        return false;
    }
    held_ = false;
    release_.Invoke();
    return true;
}

void HoldButton::OnEnabled() {
    auto& live = Registry();
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
    }
}

void HoldButton::OnDisabled() {
    std::erase(Registry(), this);
}

bool PressHandler(const Scene& scene, std::string_view handlerName) {
    Button* b = FindShownHandler(scene, handlerName);
    if (auto* hold = dynamic_cast<HoldButton*>(b)) {
        return hold->Press();
    }
    return b && b->Click();
}

HoldButton* FindReleaseHandler(const Scene& scene, std::string_view handlerName) {
    // With nothing held, the first match is returned, and ReleaseHandler then reports false.
    HoldButton* fallback = nullptr;
    for (HoldButton* b : scene.FindObjectsOfType<HoldButton>()) {
        if (!b->HasReleaseListener(handlerName)) {
            continue;
        }
        if (b->held()) {
            return b;
        }
        if (!fallback) {
            fallback = b;
        }
    }
    return fallback;
}

bool ReleaseHandler(const Scene& scene, std::string_view handlerName) {
    HoldButton* b = FindReleaseHandler(scene, handlerName);
    return b && b->Release();
}

} // namespace engine
