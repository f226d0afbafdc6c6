#pragma once

namespace bench {

// The process's peak resident memory so far, in MB.
double PeakMegabytes();
// CPU time of every thread of the process (the software renderer's included), in ms.
double ProcessCpuMs();

} // namespace bench
