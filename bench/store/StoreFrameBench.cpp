// What one frame costs the progress store: a few writes, then CommitFrame. Shown next to the naive
// way of saving, which rewrites a JSON file of every key on each write.
#include "platform/store/ProgressStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's key vocabulary (75 keys), so the file is the size the game's would be.
std::vector<std::string> GameKeys() {
    std::vector<std::string> keys = {
        "CASH",       "FUEL",           "HEALTH",      "Level",
        "LEVEL",      "SELECTEDBUS",    "BUSUNLOCKED", "Control",
        "MUSIC",      "MusicOn",        "SOUND",       "FIRSTIMEOBJECTIVE",
        "Reverse",    "InappRemoveAds", "BonusDay",    "BonusComplete",
        "DailyBonus", "FirstTime",      "HELLO",       "PEHLIDAFA",
        "CLICKABLE",  "BUS1",
    };
    for (int bus = 2; bus <= 6; ++bus)
        keys.push_back("BUS" + std::to_string(bus));
    for (int level = 1; level <= 50; ++level)
        keys.push_back((level < 10 ? "LEVEL0" : "LEVEL") + std::to_string(level));
    return keys;
}

bool IsDurable(std::string_view key) {
    return key == "CASH" || key.starts_with("BUS") ||
           (key.size() == 7 && key.starts_with("LEVEL")) || key.starts_with("Bonus") ||
           key == "DailyBonus";
}

// A folder on disk (not in memory), removed afterwards.
class BenchDir {
public:
    BenchDir()
        : path_(fs::temp_directory_path() / ("brindor-bench-store-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Mean wall time per iteration of each benchmark's last run, for the ratios.
std::map<std::string, double>& MeanNs() {
    static std::map<std::string, double> means;
    return means;
}

class Stopwatch {
public:
    explicit Stopwatch(std::string name) : name_(std::move(name)), start_(Clock::now()) {}
    double Stop(const benchmark::State& state) {
        double ns = std::chrono::duration<double, std::nano>(Clock::now() - start_).count();
        double mean = state.iterations() ? ns / static_cast<double>(state.iterations()) : 0;
        MeanNs()[name_] = mean;
        return mean;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::string name_;
    Clock::time_point start_;
};

void SeedStore(engine::ProgressStore& store) {
    for (const std::string& key : GameKeys())
        store.SetInt(key, 1);
    store.SetFloat("FUEL", 1.f);
    store.SetFloat("HEALTH", 1.f);
    store.SetString("DailyBonus", "12/23/2026 11:24:02 AM");
    store.SetString("HELLO", "12/23/2026 11:24:02 AM");
    store.CommitFrame();
}

// A frame of the game in a mission: fuel and health mirrored, plus one more key. With `durable`
// the third key is the cash balance, so the frame is synced in full.
void StoreFrame(benchmark::State& state, bool durable, const char* name) {
    BenchDir dir;
    engine::ProgressStore store(dir.path() / "progress.db");
    if (!store.persistent()) {
        state.SkipWithError("the store could not open its file");
        return;
    }
    store.SetDurableKeyPredicate(IsDurable);
    SeedStore(store);
    int frame = 0;
    Stopwatch watch(name);
    for (auto _ : state) {
        ++frame;
        store.SetFloat("FUEL", 1.f - static_cast<float>(frame % 1000) * 0.001f);
        store.SetFloat("HEALTH", 1.f - static_cast<float>(frame % 997) * 0.001f);
        store.SetInt(durable ? "CASH" : "Reverse", frame);
        store.CommitFrame();
    }
    watch.Stop(state);
    if (!store.persistent())
        state.SkipWithError("a write failed");
}

void BM_StoreFrame(benchmark::State& state) {
    StoreFrame(state, false, "store");
}
void BM_StoreFrameDurable(benchmark::State& state) {
    StoreFrame(state, true, "store durable");
}

// The naive way: every write rewrites the whole JSON file, optionally with an fsync so that it
// survives a power cut like the store's durable frames.
class NaiveJsonFile {
public:
    NaiveJsonFile(fs::path file, bool sync) : file_(std::move(file)), sync_(sync) {
        for (const std::string& key : GameKeys())
            values_[key] = 1;
        values_["FUEL"] = 1.0;
        values_["HEALTH"] = 1.0;
        values_["DailyBonus"] = "12/23/2026 11:24:02 AM";
        values_["HELLO"] = "12/23/2026 11:24:02 AM";
    }

    template <class T> bool Set(const char* key, T value) {
        values_[key] = value;
        const std::string text = values_.dump();
        int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (sync_)
            ok = fsync(fd) == 0 && ok;
        return close(fd) == 0 && ok;
    }

private:
    fs::path file_;
    bool sync_;
    nlohmann::json values_ = nlohmann::json::object();
};

void NaiveFrame(benchmark::State& state, bool sync, const char* name, const char* compareWith) {
    BenchDir dir;
    NaiveJsonFile file(dir.path() / "progress.json", sync);
    int frame = 0;
    bool ok = true;
    Stopwatch watch(name);
    for (auto _ : state) {
        ++frame;
        ok = file.Set("FUEL", 1.f - static_cast<float>(frame % 1000) * 0.001f) && ok;
        ok = file.Set("HEALTH", 1.f - static_cast<float>(frame % 997) * 0.001f) && ok;
        ok = file.Set(sync ? "CASH" : "Reverse", frame) && ok;
    }
    const double mean = watch.Stop(state);
    if (!ok)
        state.SkipWithError("a write failed");
    // How many times slower the naive way is than the store for the same frame.
    auto store = MeanNs().find(compareWith);
    if (store != MeanNs().end() && store->second > 0)
        state.counters["naive_over_store"] = mean / store->second;
}

void BM_NaiveJsonFrame(benchmark::State& state) {
    NaiveFrame(state, false, "naive", "store");
}
void BM_NaiveJsonFrameSynced(benchmark::State& state) {
    NaiveFrame(state, true, "naive synced", "store durable");
}

// The store's runs come first, so the naive runs can report the ratio.
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreFrameDurable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NaiveJsonFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NaiveJsonFrameSynced)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
