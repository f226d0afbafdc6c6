/*
 * Converts elapsed real time into a character count and sets it as the label's visible limit.
 * Advance adds time, updates the label through Show, then raises the finished event on reaching
 * the full length. The label is looked up afresh on each use.
 */
#include "platform/ui/Typewriter.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Keeps whole-letter boundaries reached by summed frame times (10 × 0.1 s) from rounding down.
constexpr double kRoundingSlack = 1e-6;
} // namespace

Label* Typewriter::label() const {
    return gameObject().GetComponent<Label>();
}

std::size_t Typewriter::revealedCount() const {
    const Label* l = label();
    // Returning early for a rate of zero or less also keeps Advance from dividing by it.
    if (!l || charactersPerSecond <= 0) {
        return 0;
    }
    // At 20 characters per second, 0.26 s gives 5.2, so 5 characters show.
    const double typed = std::floor(elapsed_ * charactersPerSecond + kRoundingSlack);
    return std::min(l->characterCount(), static_cast<std::size_t>(std::max(0.0, typed)));
}

std::string Typewriter::visibleText() const {
    const Label* l = label();
    return l ? l->visibleText() : std::string();
}

void Typewriter::ResetToBeginning() {
    elapsed_ = 0;
    finished_ = false;
    Show();
}

void Typewriter::OnCreated() {
    Show();
}

void Typewriter::OnFrame() {
    Advance(gameObject().scene().runtime().clock().unscaledDeltaTime());
}

void Typewriter::OnDestroyed() {
    // Lifts the limit so the label shows its whole text once nothing is typing it.
    if (Label* l = label()) {
        l->setVisibleCharacterLimit(Label::kUnlimited);
    }
}

void Typewriter::Advance(float realSeconds) {
    Label* l = label();
    if (!l) {
        return;
    }
    const std::size_t total = l->characterCount();
    // Holds time at the full length: 10 characters at 20 per second stay at 0.5 s however long it
    // idles.
    if (revealedCount() >= total) {
        // A longer text set after the end types on from here rather than all at once.
        elapsed_ = charactersPerSecond > 0 ? double(total) / charactersPerSecond : 0;
    } else {
        // Text that has grown past the revealed count can raise the finished event again.
        finished_ = false;
        elapsed_ += realSeconds;
    }
    Show();
    if (!finished_ && revealedCount() >= total) {
        // Set before the listeners run, so a reset made by one of them is not overwritten.
        finished_ = true;
        onFinished_.Invoke();
    }
}

void Typewriter::Show() {
    if (Label* l = label()) {
        l->setVisibleCharacterLimit(revealedCount());
    }
}

} // namespace engine
