/*
 * Delays the push set-up with a timed call from OnStart, then configures the current push service
 * through a chain closed by EndInit, and sets the in-focus display after that.
 */
#include "ads/PushInitializationProcess.h"

#include "BuildSettings.h"
#include "platform/log/Log.h"

namespace brindor {

void PushInitializationProcess::OnStart() {
    Invoke([this] { OnPushInit(); }, kDelaySeconds);
}

void PushInitializationProcess::OnPushInit() {
    engine::Log::Debug("OnPushInit");
    auto& push = engine::push::PushService::Current();
    push.StartInit(build::kPushAppId)
        .HandleNotificationOpened(&PushInitializationProcess::HandleNotificationOpened)
        .EndInit();
    push.SetInFocusDisplaying(engine::push::InFocusDisplay::Notification);
}

void PushInitializationProcess::HandleNotificationOpened(const engine::push::Notification&) {}

} // namespace brindor
