#pragma once

#include "platform/push/PushService.h"
#include "platform/scene/Component.h"

namespace brindor {

// Starts the push-notification service 2 s after it starts: the push application identifier
// (a build setting), an opened handler, and pushes that arrive while the game is in front
// shown as system notifications.
class PushInitializationProcess : public engine::Component {
public:
    static constexpr float kDelaySeconds = 2;

    void OnStart() override;
    void OnPushInit();
    // A tapped notification needs nothing from the game.
    static void HandleNotificationOpened(const engine::push::Notification& notification);
};

} // namespace brindor
