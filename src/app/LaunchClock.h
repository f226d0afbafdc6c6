#pragma once

namespace brindor::app {

// Milliseconds since the process started (the first static initialisation of the program),
// for the start-up figures the verbose log gives.
double MillisecondsSinceLaunch();

} // namespace brindor::app
