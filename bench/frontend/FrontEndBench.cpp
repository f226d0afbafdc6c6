// Start-up of the game binary as a player meets it: from launch to the splash's first frame on
// screen, and from there to the main menu's first frame (the splash's 400-frame bar at 30
// frames a second, plus building the menu). Each run starts on a fresh data folder, in a
// window (SDL_VIDEODRIVER=offscreen or a display such as xvfb-run's); the figures are what the
// game's verbose log says, counted from the process's start.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The "first frame of NAME drawn N ms after launch" lines of one run, by scene name.
std::map<std::string, double> FirstFrames(int frames, std::string& error) {
    char tmpl[] = "/tmp/brindor-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(tmpl);
    const std::string cmd = std::string(BRINDOR_EXE) + " --verbose --frames " +
                            std::to_string(frames) + " --data-dir " + dir.string() + " 2>&1";
    std::map<std::string, double> at;
    if (FILE* out = popen(cmd.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, out)) {
            char name[64];
            double ms = 0;
            if (std::sscanf(line, "[debug] first frame of %63s drawn %lf ms", name, &ms) == 2) {
                at[name] = ms;
            }
        }
        if (pclose(out) != 0) {
            error = "the game did not run: " + cmd;
        }
    } else {
        error = "could not start " + cmd;
    }
    std::filesystem::remove_all(dir);
    return at;
}

void BM_LaunchToSplashFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        const auto at = FirstFrames(1, error);
        if (!error.empty() || !at.count("Splash")) {
            state.SkipWithError(error.empty() ? "no splash frame was logged" : error.c_str());
            return;
        }
        state.SetIterationTime(at.at("Splash") / 1000.0);
    }
}
BENCHMARK(BM_LaunchToSplashFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SplashToMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        const auto at = FirstFrames(410, error);
        if (!error.empty() || !at.count("Splash") || !at.count("MainMenu")) {
            state.SkipWithError(error.empty() ? "no menu frame was logged" : error.c_str());
            return;
        }
        state.SetIterationTime((at.at("MainMenu") - at.at("Splash")) / 1000.0);
    }
}
BENCHMARK(BM_SplashToMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
