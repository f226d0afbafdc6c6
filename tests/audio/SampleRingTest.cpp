// The ring between the game thread's mix and the device's thread.
#include "platform/audio/SampleRing.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// Frames numbered from `first`: both sides of frame n hold n.
std::vector<float> Frames(int first, int count) {
    std::vector<float> s;
    for (int i = 0; i < count; ++i) {
        s.push_back(float(first + i));
        s.push_back(float(first + i));
    }
    return s;
}
} // namespace

TEST(SampleRing, KeepsOrderAcrossTheWrapDropsWhatDoesNotFitAndPadsWithSilence) {
    SampleRing ring(8);
    EXPECT_EQ(ring.Write(Frames(0, 6)), 6u);
    std::vector<float> out(2 * 4);
    EXPECT_EQ(ring.Read(out), 4u);
    EXPECT_EQ(out, Frames(0, 4));

    EXPECT_EQ(ring.Write(Frames(6, 9)), 6u) << "room for six of nine";
    EXPECT_EQ(ring.queued(), 8u);
    out.assign(2 * 10, -1.0f);
    EXPECT_EQ(ring.Read(out), 8u) << "two short: an underrun";
    std::vector<float> expected = Frames(4, 8);
    expected.resize(2 * 10, 0.0f);
    EXPECT_EQ(out, expected);

    EXPECT_EQ(ring.WriteSilence(3), 3u);
    EXPECT_EQ(ring.Write(Frames(20, 1)), 1u);
    out.assign(2 * 4, -1.0f);
    EXPECT_EQ(ring.Read(out), 4u);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 0, 0, 20, 20}));
}

// A writer and a reader on two threads, as the game and the device: every frame arrives once
// and in order.
TEST(SampleRing, AWriterAndAReaderOnTwoThreadsSeeEveryFrameInOrder) {
    constexpr int kTotal = 200000;
    SampleRing ring(512);
    std::thread writer([&] {
        int next = 0;
        while (next < kTotal) {
            const int n = std::min(97, kTotal - next);
            const std::vector<float> chunk = Frames(next, n);
            std::size_t done = 0;
            while (done < std::size_t(n)) {
                done += ring.Write(std::span(chunk).subspan(2 * done));
                std::this_thread::yield();
            }
            next += n;
        }
    });
    int expected = 0;
    bool inOrder = true;
    std::vector<float> out(2 * 64);
    while (expected < kTotal) {
        const std::size_t got = ring.Read(out);
        for (std::size_t f = 0; f < got; ++f) {
            inOrder = inOrder && out[2 * f] == float(expected) && out[2 * f + 1] == float(expected);
            ++expected;
        }
        if (got == 0) {
            std::this_thread::yield();
        }
    }
    writer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(ring.queued(), 0u);
}
