/*
 * Keeps a stack of services, linked through previous_, with the newest as the current one, and a
 * queue of toasts fed by Deliver and drained by DismissToast. State that Deliver reads or writes
 * sits behind the mutex; the rest belongs to the game thread.
 */
#include "platform/push/PushService.h"

namespace engine::push {

namespace {
PushService* g_current = nullptr;
}

PushService::PushService() : previous_(g_current) {
    g_current = this;
}

PushService::~PushService() {
    // Only the current service hands the place back to the one before it, so a temporary service
    // can stand in and then step aside.
    if (g_current == this) {
        g_current = previous_;
    }
}

PushService& PushService::Current() {
    if (!g_current) {
        static PushService processDefault; // becomes current as it is made
    }
    return *g_current;
}

PushService::Init&
PushService::Init::HandleNotificationOpened(std::function<void(const Notification&)> handler) {
    opened_ = std::move(handler);
    return *this;
}

// Nothing set on the builder reaches the service before this call. accepting_ is the locked
// counterpart of initialized_, which lets Deliver test it from another thread.
void PushService::Init::EndInit() {
    service_.appId_ = appId_;
    service_.opened_ = std::move(opened_);
    service_.initialized_ = true;
    std::lock_guard lock(service_.mutex_);
    service_.accepting_ = true;
}

PushService::Init PushService::StartInit(std::string_view appId) {
    return Init(*this, std::string(appId));
}

void PushService::SetInFocusDisplaying(InFocusDisplay display) {
    display_ = display;
    std::lock_guard lock(mutex_);
    // Deliver reads this flag rather than display_, which is not locked. Toasts already queued
    // stay queued.
    showing_ = display != InFocusDisplay::None;
}

void PushService::Deliver(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!accepting_) {
        return;
    }
    ++received_;
    if (showing_) {
        toasts_.emplace_back(text);
    }
}

std::size_t PushService::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::deque<std::string> PushService::Toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

void PushService::DismissToast(bool opened) {
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (toasts_.empty()) {
            return;
        }
        text = std::move(toasts_.front());
        toasts_.pop_front();
    }
    // The handler runs after the lock is released, because it may call back into the service and
    // std::mutex cannot be locked twice by one thread.
    if (opened && opened_) {
        opened_(Notification{std::move(text)});
    }
}

} // namespace engine::push
