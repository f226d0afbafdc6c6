#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Label;

// Types out the text of the label on its object letter by letter, on real time. It reveals
// while enabled on an active object; disabled, the label keeps showing what was revealed. The
// finished event is raised once the whole text shows (again after each reset). A text changed
// while typing is revealed on from the count already shown.
class Typewriter : public Component {
public:
    explicit Typewriter(float rate = 20) : charactersPerSecond(rate) {}

    float charactersPerSecond;

    // Hides the whole text again; typing restarts from the first letter.
    void ResetToBeginning();

    std::size_t revealedCount() const;
    bool finished() const { return finished_; }
    // The label's text as far as revealed (what is drawn).
    std::string visibleText() const;

    ListenerId AddOnFinished(std::function<void()> fn, std::string name = {}) {
        return onFinished_.Add(std::move(fn), std::move(name));
    }
    bool RemoveOnFinished(ListenerId id) { return onFinished_.Remove(id); }

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // One step of `realSeconds`; OnFrame calls it with the frame's real time.
    void Advance(float realSeconds);

private:
    Label* label() const;
    void Show();

    double elapsed_ = 0;
    bool finished_ = false;
    Listeners onFinished_;
};

} // namespace engine
