/*
 * Tracks the current window and implements the headless one. Each Window puts itself in g_current
 * on construction and remembers its predecessor, so open windows form a chain that destruction
 * steps back along. NullWindow keeps its settings in plain fields, and signals queued by Post take
 * effect in order when PumpEvents drains them.
 */
#include "platform/render/Window.h"

#include <cassert>
#include <deque>

namespace engine {

namespace {
Window* g_current = nullptr;

// The headless window: remembers its settings and hands back posted signals.
class NullWindow final : public Window {
public:
    // Only the size and the fullscreen flag are taken from the options. The size stays fixed, so
    // PumpEvents leaves resized false.
    explicit NullWindow(const WindowOptions& o)
        : size_(o.width, o.height), fullscreen_(o.fullscreen) {}

    bool hasGraphics() const override { return false; }
    WindowEvents PumpEvents() override {
        WindowEvents e;
        e.size = size_;
        while (!queue_.empty()) {
            const WindowSignal s = queue_.front();
            queue_.pop_front();
            switch (s) {
            case WindowSignal::Quit:
                e.quit = true;
                break;
            case WindowSignal::FocusLost:
                e.focusLost = focused_;
                focused_ = false;
                break;
            case WindowSignal::FocusGained:
                e.focusGained = !focused_;
                focused_ = true;
                break;
            case WindowSignal::ToggleFullscreen:
                ToggleFullscreen();
                break;
            }
        }
        return e;
    }
    glm::ivec2 drawableSize() const override { return size_; }
    void SetFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    void SetKeepScreenOn(bool on) override { keepOn_ = on; }
    bool keepScreenOn() const override { return keepOn_; }
    void Present() override {}
    void Post(WindowSignal signal) override { queue_.push_back(signal); }

private:
    glm::ivec2 size_;
    bool fullscreen_;
    bool keepOn_ = false;
    std::deque<WindowSignal> queue_;
};
} // namespace

Window::Window() : previous_(g_current) {
    g_current = this;
}

Window::~Window() {
    // Closing the newest window makes its predecessor current, or none if it was the first.
    // Windows must close in reverse order of opening, because previous_ is a plain pointer that is
    // not updated.
    if (g_current == this) {
        g_current = previous_;
    }
}

Window& Window::Current() {
    assert(g_current && "no window");
    return *g_current;
}

bool Window::HasCurrent() {
    return g_current != nullptr;
}

std::unique_ptr<Window> OpenNullWindow(const WindowOptions& options) {
    return std::make_unique<NullWindow>(options);
}

} // namespace engine
