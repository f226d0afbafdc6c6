#include "platform/input/DefaultButton.h"

#include "platform/input/InputSystem.h"
#include "platform/input/MenuFocus.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"

#include <algorithm>

namespace engine {

void DefaultButton::OnFrame() {
    InputSystem* input = InputSystem::Current();
    if (InheritedAlpha(gameObject()) <= 0) {
        // Gone: the focus leaves with it.
        if (placed_ && input &&
            std::find(choices.begin(), choices.end(), input->focus().focused()) != choices.end()) {
            input->focus().Clear();
        }
        placed_ = false;
        return;
    }
    if (placed_ || !input) {
        return;
    }
    // Until one of the choices can take the focus (the panel's first faded frame may still
    // lie under something), try again each frame.
    const auto candidates = MenuFocus::Candidates(gameObject().scene());
    for (Button* choice : choices) {
        const bool takes =
            std::any_of(candidates.begin(), candidates.end(),
                        [&](const MenuFocus::Candidate& c) { return c.button == choice; });
        if (takes) {
            input->focus().SetFocus(choice);
            placed_ = true;
            return;
        }
    }
}

} // namespace engine
