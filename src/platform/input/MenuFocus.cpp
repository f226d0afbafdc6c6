/*
 * Picks the button that has the focus by testing the scene afresh on each call, so only the
 * focused pointer lasts between calls. Move gathers the candidates, looks up the focused button
 * among them and passes its rectangle to Nearest. Submit runs Validate first, so a button that has
 * since been covered or made unclickable loses the focus instead of being clicked. Validate
 * dereferences the focused pointer, so the focus must be cleared before its button is destroyed.
 */
#include "platform/input/MenuFocus.h"

#include "platform/input/HitTest.h"
#include "platform/input/HoldButton.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::vector<MenuFocus::Candidate> MenuFocus::Candidates(const Scene& scene) {
    const std::vector<RectLayout*> order = DrawOrder(scene);
    std::vector<Candidate> out;
    for (RectLayout* layout : order) {
        auto* button = layout->gameObject().GetComponent<Button>();
        if (!button || dynamic_cast<HoldButton*>(button) || !button->clickable()) {
            continue;
        }
        // A button whose panel has faded out is not on screen.
        if (InheritedAlpha(layout->gameObject()) <= 0) {
            continue;
        }
        const ScreenRect rect = layout->screenRect();
        if (rect.size.x <= 0 || rect.size.y <= 0) {
            continue;
        }
        // Tested against the whole draw order, so a button covered only at its centre is left out
        // even if its edges show.
        if (HitTest(order, rect.centre()).button == button) {
            out.push_back(Candidate{button, rect});
        }
    }
    return out;
}

Button* MenuFocus::Nearest(const std::vector<Candidate>& candidates, const ScreenRect& from,
                           FocusMove direction) {
    const bool vertical = direction == FocusMove::Up || direction == FocusMove::Down;
    const glm::vec2 c = from.centre();
    Button* best = nullptr;
    bool bestInBeam = false;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Candidate& k : candidates) {
        const glm::vec2 d = k.rect.centre() - c;
        float along = vertical ? d.y : d.x;
        // Canvas y grows downwards, so up, like left, is the negative way; after the flip a
        // positive distance lies ahead.
        if (direction == FocusMove::Up || direction == FocusMove::Left) {
            along = -along;
        }
        // Half a pixel of slack keeps buttons of the same row out of a left/right move.
        if (along <= 0.5f) {
            continue;
        }
        const float across = vertical ? d.x : d.y;
        // In the beam: the candidate overlaps the current button across the direction (the
        // same row for left/right, the same column for up/down).
        const int axis = vertical ? 0 : 1;
        const bool inBeam =
            k.rect.min[axis] < from.max()[axis] && from.min[axis] < k.rect.max()[axis];
        const float score = along + 2 * std::abs(across);
        // Being in the beam outranks any score. Moving right, a button 300 ahead in the same row
        // (score 300) beats one 50 ahead and 60 off the row (score 50 + 120 = 170). On equal
        // scores the earlier candidate stays.
        if ((inBeam && !bestInBeam) || (inBeam == bestInBeam && score < bestScore)) {
            best = k.button;
            bestInBeam = inBeam;
            bestScore = score;
        }
    }
    return best;
}

Button* MenuFocus::Move(const Scene& scene, FocusMove direction) {
    const auto candidates = Candidates(scene);
    auto current = std::find_if(candidates.begin(), candidates.end(),
                                [&](const Candidate& k) { return k.button == focused_; });
    // A focused button that is no longer a candidate counts as no focus: the direction is ignored,
    // and the result is null if there are no candidates.
    if (current == candidates.end()) {
        focused_ = nullptr;
        // Reading order: the top-most row first, then from the left.
        auto first = std::min_element(candidates.begin(), candidates.end(),
                                      [](const Candidate& a, const Candidate& b) {
                                          if (a.rect.min.y != b.rect.min.y) {
                                              return a.rect.min.y < b.rect.min.y;
                                          }
                                          return a.rect.min.x < b.rect.min.x;
                                      });
        if (first != candidates.end()) {
            focused_ = first->button;
        }
        return focused_;
    }
    // With nothing further that way the focus stays put; it does not wrap round.
    if (Button* next = Nearest(candidates, current->rect, direction)) {
        focused_ = next;
    }
    return focused_;
}

bool MenuFocus::Submit(const Scene& scene) {
    Validate(scene);
    if (!focused_) {
        // The direction has no effect here, because a null focus matches no candidate.
        Move(scene, FocusMove::Down);
        return false;
    }
    return focused_->Click();
}

void MenuFocus::Validate(const Scene& scene) {
    if (!focused_) {
        return;
    }
    const auto* layout = focused_->gameObject().GetComponent<RectLayout>();
    // The cheap checks come first, so the draw order is built only for a button that passes them.
    const bool stillThere =
        layout && focused_->clickable() &&
        HitTest(DrawOrder(scene), layout->screenRect().centre()).button == focused_;
    if (!stillThere) {
        focused_ = nullptr;
    }
}

} // namespace engine
