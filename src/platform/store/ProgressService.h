#pragma once

#include "platform/scene/Runtime.h"
#include "platform/store/ProgressStore.h"

#include <functional>
#include <string>

namespace engine {

// Makes every frame's writes durable by the end of that frame: commits the store after the
// frame's last callback, and hands the store's notices to whoever shows them to the player.
class ProgressService : public FrameService {
public:
    ProgressService(ProgressStore& store, std::function<void(std::string)> notify)
        : store_(store), notify_(std::move(notify)) {}

    void EndFrame() override {
        store_.CommitFrame();
        ForwardNotices();
    }
    void ForwardNotices() {
        for (auto& n : store_.TakeNotices()) {
            if (notify_) {
                notify_(std::move(n));
            }
        }
    }

private:
    ProgressStore& store_;
    std::function<void(std::string)> notify_;
};

} // namespace engine
