#pragma once

// What the store's crash tests use, also from other subsystems' tests: a writer process to kill
// at a chosen moment, and a file-size limit that makes writes fail as on a full disk.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace store_test {

// A writer program, started as a child process and killed with SIGKILL when the test says. It
// prints the number of each frame on stdout once that frame's commit has returned.
class CrashWriter {
public:
    // Starts `program` with the store file as its one argument.
    CrashWriter(const std::string& program, const std::filesystem::path& file) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string path = program;
        std::string argument = file.string();
        char* argv[] = {path.data(), argument.data(), nullptr};
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~CrashWriter() {
        if (pid_ > 0)
            Kill();
        if (out_ >= 0)
            close(out_);
    }

    bool started() const { return pid_ > 0; }

    // Waits until the writer reports its first frame.
    bool WaitForFirstFrame(std::chrono::milliseconds timeout) {
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(timeout.count())) != 1)
            return false;
        Drain(/*toEnd=*/false);
        return lastFrame_ > 0;
    }

    // Kills the writer with SIGKILL and reads what it had reported. Returns true if it was
    // still running when killed.
    bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        Drain(/*toEnd=*/true);
        exitDescription_ = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                               : "exit code " + std::to_string(WEXITSTATUS(status));
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    int lastFrame() const { return lastFrame_; }
    const std::string& exitDescription() const { return exitDescription_; }

private:
    void Drain(bool toEnd) {
        char buffer[4096];
        for (;;) {
            if (!toEnd) {
                pollfd p{out_, POLLIN, 0};
                if (poll(&p, 1, 0) != 1)
                    return;
            }
            ssize_t n = read(out_, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] == '\n') {
                    lastFrame_ = std::stoi(pending_);
                    pending_.clear();
                } else {
                    pending_ += buffer[i];
                }
            }
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_; // a line cut off by the kill is not a finished frame
    int lastFrame_ = 0;
    std::string exitDescription_;
};

// Holds the process's file-size limit (which stops root too) and ignores the signal it raises,
// so writes that grow a file fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    bool applied() const { return applied_; }

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
    bool applied_ = false;
};

} // namespace store_test
