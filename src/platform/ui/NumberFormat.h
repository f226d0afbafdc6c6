#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Whole numbers with a comma every three digits, as the cash displays show them:
// 25000 -> "25,000", -1000 -> "-1,000".
std::string FormatThousands(std::int64_t value);
// The same after rounding to the nearest whole number (halves away from zero), for values
// that count smoothly; never prints "-0".
std::string FormatRoundedThousands(double value);

} // namespace engine
