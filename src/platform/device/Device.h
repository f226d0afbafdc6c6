#pragma once

#include "platform/device/Toasts.h"
#include "platform/scene/Runtime.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the device: notices, sharing, opening links and quitting. On the
// desktop a notice is a toast bubble the UI draws (and a log line); sharing copies the text
// to the clipboard; links open in the system browser.
class Device : public FrameService {
public:
    Device();
    ~Device() override;

    static Device& Current();
    static bool HasCurrent();

    // A long-duration notice.
    void ShowToast(std::string text) { toasts_.Show(std::move(text)); }
    Toasts& toasts() { return toasts_; }

    // Shares plain text with a subject. Returns false when nothing could take it.
    bool Share(std::string_view subject, std::string_view text);

    // Opens an http or https address in the browser, started directly (no shell). Anything
    // else is refused with a notice. Returns whether a browser was started.
    bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // Ends the game after this frame.
    void Quit();

    // Keeps the screen from dimming or sleeping while the game runs (or lets it again).
    void SetKeepScreenOn(bool on);
    bool keepScreenOn() const { return keepScreenOn_; }

    // Desktop hooks, set by the windowing layer or by tests.
    std::function<bool(const std::string&)> setClipboard;      // true when copied
    std::function<bool(const std::string& url)> launchBrowser; // default: xdg-open
    std::function<void()> quitHandler;                         // default: runtime quit
    std::function<void(bool)> screenKeeper;                    // the window's screen saver

    // FrameService: toasts count down in real time.
    void Frame() override;

private:
    Toasts toasts_;
    Device* previous_ = nullptr;
    bool keepScreenOn_ = false;
};

// Starts `program` with `args` as its arguments, found on PATH, without a shell and without
// waiting for it. Returns false when it could not be started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);

} // namespace engine
