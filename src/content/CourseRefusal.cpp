/*
 * Logs the detailed reason, shows the player the fixed text when a General and its label exist,
 * and sets the game-over flag either way.
 */
#include "content/CourseRefusal.h"

#include "mission/General.h"
#include "platform/log/Log.h"
#include "platform/ui/Label.h"

namespace brindor::content {

void CourseRefusal::OnStart() {
    engine::Log::Error("this mission cannot be played: " + reason);
    if (General* general = General::Instance(); general && general->failReasonText) {
        general->failReasonText->text = kReason;
    }
    General::_gameOver = true;
}

} // namespace brindor::content
