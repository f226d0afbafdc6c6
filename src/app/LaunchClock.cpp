/*
 * Measures from a steady-clock reading taken at static initialisation, so changes to the system
 * time do not affect it.
 */
#include "app/LaunchClock.h"

#include <chrono>

namespace brindor::app {

namespace {
const std::chrono::steady_clock::time_point kLaunched = std::chrono::steady_clock::now();
} // namespace

double MillisecondsSinceLaunch() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunched)
        .count();
}

} // namespace brindor::app
