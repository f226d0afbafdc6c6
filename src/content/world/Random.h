#pragma once

#include <cstdint>
#include <vector>

namespace brindor::world {

// A small repeatable random source (splitmix64): the same seed builds the same world on every
// machine and compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull + 1) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 <= x < 1
    float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // lo <= n <= hi
    int Whole(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(float p) { return Uniform() < p; }
    template <class T> const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Next() % from.size())];
    }
    // A new source for one part of the world, so parts do not shift each other's choices.
    Random Fork(std::uint64_t salt) { return Random(Next() ^ (salt * 0x2545f4914f6cdd1dull)); }

private:
    std::uint64_t state_;
};

} // namespace brindor::world
