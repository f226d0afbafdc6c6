#include "StoreTestSupport.h"
#include "platform/store/ProgressStore.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace store_test {
namespace {

using engine::ProgressStore;

// The writer program, started as a child process and killed at random moments.
class CrashWriter {
public:
    explicit CrashWriter(const fs::path& file) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string program = STORE_CRASH_WRITER_PATH;
        std::string argument = file.string();
        char* argv[] = {program.data(), argument.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0)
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

// Checks the file as the crash left it and returns the frame it holds (0 for none yet).
int CheckFileHoldsOneWholeFrame(const fs::path& file) {
    RawDb disk(file);
    EXPECT_TRUE(disk.ok());
    EXPECT_EQ(disk.QueryText("PRAGMA integrity_check"), "ok");
    std::optional<RawValue> frame = disk.Value("frame");
    if (!frame)
        return 0; // killed before its first commit
    const int n = std::stoi(frame->text);
    SCOPED_TRACE("frame " + std::to_string(n));
    std::optional<RawValue> f = disk.Value("frame_f");
    std::optional<RawValue> s = disk.Value("frame_s");
    std::optional<RawValue> padding = disk.Value("padding");
    std::optional<RawValue> cash = disk.Value("CASH");
    EXPECT_TRUE(f && std::stod(f->text) == n + 0.5);
    EXPECT_TRUE(s && s->text == "frame " + std::to_string(n));
    EXPECT_TRUE(padding &&
                padding->text == std::string(1000 + n % 1000, static_cast<char>('a' + n % 26)));
    EXPECT_TRUE(cash && std::stoi(cash->text) == n - (n - 1) % 16);
    return n;
}

TEST_F(StoreTest, WriterKilledAtRandomMomentsLeavesAWholeFrameNoOlderThanItsLastReport) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    const fs::path file = StoreFile();
    constexpr int kRuns = 60;

    int held = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        CrashWriter writer(file);
        ASSERT_TRUE(writer.started());
        // Most kills land in the frame loop; every fifth may land while the store opens.
        if (run % 5 != 4) {
            ASSERT_TRUE(writer.WaitForFirstFrame(std::chrono::seconds(10)));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(writer.Kill()) << "the writer stopped by itself: " << writer.exitDescription();

        const int reported = writer.lastFrame();
        const int n = CheckFileHoldsOneWholeFrame(file);
        // Every reported frame survived; at most the one in flight committed unreported.
        EXPECT_GE(n, std::max(reported, held));
        EXPECT_LE(n, std::max(reported, held) + 1);
        held = n;
    }
    EXPECT_GT(held, kRuns);
    EXPECT_TRUE(SetAsideFiles(file.parent_path()).empty());

    ProgressStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.TakeNotices().empty());
    EXPECT_EQ(store.GetInt("frame"), held);
}

} // namespace
} // namespace store_test
