#pragma once

#include "platform/device/Device.h"
#include "platform/push/PushService.h"
#include "platform/scene/Runtime.h"

namespace brindor::app {

// Shows push notifications that arrive while the game is in front as the desktop's toast
// bubbles, one after another.
class PushToasts : public engine::FrameService {
public:
    PushToasts(engine::push::PushService& push, engine::Device& device)
        : push_(push), device_(device) {}

    void Frame() override {
        auto waiting = push_.Toasts();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            device_.ShowToast(waiting[i]);
            push_.DismissToast(false);
        }
    }

private:
    engine::push::PushService& push_;
    engine::Device& device_;
};

} // namespace brindor::app
