#pragma once

#include <string>

namespace engine {

// Compiles and links a GL program from the shared header and the two stage bodies. Returns 0
// (and prints the driver's log) when the driver refuses it.
unsigned LinkProgram(const std::string& header, const std::string& vertex,
                     const std::string& fragment);

} // namespace engine
