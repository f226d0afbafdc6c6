/*
 * Carries out the game's requests to the desktop through replaceable hooks; sharing and opening
 * links fall back to a toast and false when their hook is missing or fails. The newest Device is
 * the one Current returns, and each puts its predecessor back when destroyed, so nested instances
 * must end in reverse order. Frame needs calling regularly: it ages the toasts and collects
 * launched processes that have finished.
 */
#include "platform/device/Device.h"

#include "platform/log/Log.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace engine {

namespace {
Device* g_current = nullptr;

// Reaps finished browser launchers so they do not linger as zombies.
void ReapChildren() {
    // WNOHANG keeps this from blocking: the result is 0 while children still run and -1 when there
    // are none, and either ends the loop.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}
} // namespace

Device::Device() : previous_(g_current) {
    g_current = this;
    launchBrowser = [](const std::string& url) { return SpawnDetached("xdg-open", {url}); };
}

Device::~Device() {
    g_current = previous_;
}

Device& Device::Current() {
    assert(g_current && "no device facility");
    return *g_current;
}

bool Device::HasCurrent() {
    return g_current != nullptr;
}

bool Device::Share(std::string_view subject, std::string_view text) {
    const std::string whole = std::string(subject) + "\n" + std::string(text);
    Log::Info("share: " + whole);
    if (setClipboard && setClipboard(whole)) {
        ShowToast("Copied to the clipboard: " + std::string(text));
        return true;
    }
    ShowToast("Share this link: " + std::string(text));
    return false;
}

bool Device::IsOpenableUrl(std::string_view url) {
    const bool http = url.rfind("http://", 0) == 0;
    const bool https = url.rfind("https://", 0) == 0;
    if (!http && !https) {
        return false;
    }
    const std::size_t hostStart = https ? 8 : 7;
    // A bare scheme is refused here, so url[hostStart] below exists.
    if (url.size() <= hostStart) {
        return false;
    }
    // Unsigned, because where char is signed, bytes from 0x80 up would be negative and count as
    // blanks.
    for (unsigned char c : url) {
        // No blanks or control characters: the address must be one plain word.
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    // A slash right after the scheme means an empty host.
    return url[hostStart] != '/';
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open a link that is not a web address: " + std::string(url));
        ShowToast("That link cannot be opened.");
        return false;
    }
    Log::Info("open link: " + std::string(url));
    // Success means the launcher started, not that a page opened.
    if (launchBrowser && launchBrowser(std::string(url))) {
        return true;
    }
    ShowToast("No web browser could be started. The link is " + std::string(url));
    return false;
}

void Device::Quit() {
    Log::Info("quit requested");
    // A handler replaces the runtime's quit rather than adding to it.
    if (quitHandler) {
        quitHandler();
    } else if (Runtime::HasCurrent()) {
        Runtime::Current().RequestQuit();
    }
}

void Device::SetKeepScreenOn(bool on) {
    keepScreenOn_ = on;
    if (screenKeeper) {
        screenKeeper(on);
    }
}

void Device::Frame() {
    if (Runtime::HasCurrent()) {
        toasts_.Update(Runtime::Current().clock().unscaledDeltaTime());
    }
    ReapChildren();
}

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
    // The array borrows the strings' buffers, which outlive the call; the closing null marks its
    // end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser's chatter stays out of the game's console.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawnp returns its error number and need not set errno.
        Log::Warning("could not start " + program + ": " + std::strerror(rc));
        return false;
    }
    return true;
}

} // namespace engine
