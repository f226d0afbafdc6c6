#pragma once

#include "platform/ui/Canvas.h"

#include <vector>

namespace engine {

class Button;
class Scene;

enum class FocusMove { Up, Down, Left, Right };

// Keyboard and gamepad focus for menus: one button at a time has the focus (the renderer
// outlines it), the arrow keys or the d-pad move it to the nearest button in that direction,
// and Enter or the pad's A button clicks it.
//
// Buttons that can take the focus are the ones a pointer could press at their centre (so a
// button under a panel, faded out or covered by a blocker, cannot), except hold buttons.
class MenuFocus {
public:
    Button* focused() const { return focused_; }
    void SetFocus(Button* button) { focused_ = button; }
    void Clear() { focused_ = nullptr; }

    // Moves the focus; with nothing focused, the top-most (then left-most) button takes it.
    // Returns the button focused afterwards.
    Button* Move(const Scene& scene, FocusMove direction);
    // Clicks the focused button; with nothing focused, focuses the first one instead.
    // Returns whether a click ran.
    bool Submit(const Scene& scene);
    // Drops the focus from a button that can no longer take it.
    void Validate(const Scene& scene);

    struct Candidate {
        Button* button;
        ScreenRect rect;
    };
    static std::vector<Candidate> Candidates(const Scene& scene);
    // The candidate nearest `from` in the direction, or null. Buttons in its row (for left
    // and right) or column (for up and down) come first; among equals, distance along the
    // direction counts once and sideways distance twice, so a button straight ahead beats a
    // nearer one off to the side.
    static Button* Nearest(const std::vector<Candidate>& candidates, const ScreenRect& from,
                           FocusMove direction);

private:
    Button* focused_ = nullptr;
};

} // namespace engine
