// Child program of the crash test: opens the store given on the command line and commits frames
// until it is killed. After each frame's commit returns it prints the frame number on stdout.
#include "platform/store/ProgressStore.h"

#include <string>
#include <unistd.h>

namespace {

// The values of frame n; the crash test checks them all against the frame key.
void WriteFrame(engine::ProgressStore& store, int n) {
    store.SetInt("frame", n);
    store.SetFloat("frame_f", static_cast<float>(n) + 0.5f);
    store.SetString("frame_s", "frame " + std::to_string(n));
    // Grows the WAL, so that checkpoints happen while the writer may be killed.
    store.SetString("padding", std::string(1000 + n % 1000, static_cast<char>('a' + n % 26)));
    if (n % 16 == 1)
        store.SetInt("CASH", n); // a durable frame, synced in full
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    engine::ProgressStore store(argv[1]);
    if (!store.persistent() || !store.TakeNotices().empty())
        return 3;
    store.SetDurableKeyPredicate([](std::string_view key) { return key == "CASH"; });
    for (int n = store.GetInt("frame") + 1;; ++n) {
        WriteFrame(store, n);
        store.CommitFrame();
        if (!store.persistent())
            return 4;
        const std::string line = std::to_string(n) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 5;
    }
}
