#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine::push {

// How a notification that arrives while the game is in front is shown.
enum class InFocusDisplay { None, InAppAlert, Notification };

struct Notification {
    std::string text;
};

// The push-notification service. Initialisation is a small builder:
//   PushService::Current().StartInit(appId).HandleNotificationOpened(fn).EndInit();
// On the desktop there is no push server: the service records its initialisation, and
// notifications delivered to it (Deliver, for tests and tools) are queued as system-style
// toasts that the device layer draws. Opening a toast calls the opened handler. Deliver may be
// called from any thread; everything else is game-thread only.
class PushService {
public:
    PushService();
    ~PushService();
    PushService(const PushService&) = delete;
    PushService& operator=(const PushService&) = delete;

    // The newest service (the process makes a default on first use).
    static PushService& Current();

    class Init {
    public:
        Init& HandleNotificationOpened(std::function<void(const Notification&)> handler);
        void EndInit();

    private:
        friend class PushService;
        Init(PushService& service, std::string appId) : service_(service), appId_(appId) {}
        PushService& service_;
        std::string appId_;
        std::function<void(const Notification&)> opened_;
    };
    Init StartInit(std::string_view appId);
    void SetInFocusDisplaying(InFocusDisplay display);

    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    bool hasOpenedHandler() const { return bool(opened_); }
    InFocusDisplay inFocusDisplay() const { return display_; }

    // A notification arrives. Before EndInit it is lost, as it would be on a device that never
    // registered; with the in-focus display None it is received but not shown.
    void Deliver(std::string_view text);
    std::size_t received() const;
    // The toasts waiting to be drawn, oldest first.
    std::deque<std::string> Toasts() const;
    // The device layer took the oldest toast off screen; `opened` if the player tapped it.
    void DismissToast(bool opened);

private:
    bool initialized_ = false;
    std::string appId_;
    std::function<void(const Notification&)> opened_;
    InFocusDisplay display_ = InFocusDisplay::InAppAlert;
    mutable std::mutex mutex_; // guards what Deliver touches
    bool accepting_ = false;
    bool showing_ = true;
    std::size_t received_ = 0;
    std::deque<std::string> toasts_;
    PushService* previous_ = nullptr;
};

} // namespace engine::push
