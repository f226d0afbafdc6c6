#include "platform/render/MemoryInfo.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace engine {

int ParseMemTotalMB(std::string_view text) {
    constexpr std::string_view key = "MemTotal:";
    std::size_t at = text.find(key);
    while (at != std::string_view::npos && at != 0 && text[at - 1] != '\n') {
        at = text.find(key, at + 1);
    }
    if (at == std::string_view::npos) {
        return -1;
    }
    std::size_t p = at + key.size();
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) {
        ++p;
    }
    long long kb = 0;
    const auto [end, ec] = std::from_chars(text.data() + p, text.data() + text.size(), kb);
    if (ec != std::errc() || end == text.data() + p || kb < 0) {
        return -1;
    }
    return static_cast<int>(kb / 1024);
}

int SystemMemoryMB() {
    std::ifstream in("/proc/meminfo");
    if (in) {
        std::stringstream s;
        s << in.rdbuf();
        const int mb = ParseMemTotalMB(s.str());
        if (mb >= 0) {
            return mb;
        }
    }
    const int sdl = SDL_GetSystemRAM();
    return sdl > 0 ? sdl : -1;
}

int EstimateGraphicsMemoryMB(const GpuMemoryFacts& f) {
    if (f.dedicatedKB > 0) {
        return f.dedicatedKB / 1024;
    }
    if (f.freeTextureKB > 0) {
        return f.freeTextureKB / 1024;
    }
    std::string r = f.renderer;
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    auto mentions = [&r](std::initializer_list<std::string_view> names) {
        return std::any_of(names.begin(), names.end(),
                           [&r](std::string_view n) { return r.find(n) != std::string::npos; });
    };
    // A software renderer draws with the CPU into system memory: it has no graphics memory,
    // and the game should treat it as the weakest kind of device.
    if (mentions({"llvmpipe", "softpipe", "swrast", "software"})) {
        return 0;
    }
    // Integrated GPUs share system memory and may use up to about half of it.
    if (mentions({"intel", "mesa", "apple", "mali", "adreno", "powervr", "virgl"}) &&
        f.systemMB > 0) {
        return f.systemMB / 2;
    }
    return -1;
}

} // namespace engine
