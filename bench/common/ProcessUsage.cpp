/*
 * Reads the process's peak memory and CPU time from getrusage.
 */
#include "ProcessUsage.h"

#include <sys/resource.h>

namespace bench {

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux reports ru_maxrss in kilobytes: 204800 becomes 200.
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](timeval t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

} // namespace bench
