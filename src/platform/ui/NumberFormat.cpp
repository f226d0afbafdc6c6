/*
 * Builds grouped decimal text from the last digit backwards, then reverses it; the floating-point
 * version rounds first and hands over an integer.
 */
#include "platform/ui/NumberFormat.h"

#include <cmath>
#include <limits>

namespace engine {

std::string FormatThousands(std::int64_t value) {
    // Work on the magnitude as unsigned so the most negative value has one too.
    const bool negative = value < 0;
    // Unsigned subtraction wraps, so the minimum value yields 2^63, whereas negating it as signed
    // would overflow.
    std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : std::uint64_t(value);
    std::string reversed;
    int digits = 0;
    // Runs at least once so that zero prints "0".
    do {
        // 25000 is collected as "000,52", with the comma added only when another digit follows.
        if (digits > 0 && digits % 3 == 0) {
            reversed.push_back(',');
        }
        reversed.push_back(char('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) {
        reversed.push_back('-');
    }
    return {reversed.rbegin(), reversed.rend()};
}

std::string FormatRoundedThousands(double value) {
    if (std::isnan(value)) {
        return "0";
    }
    // This conversion rounds up to 2^63, so the >= test catches everything llround could not
    // represent.
    constexpr double kLimit = double(std::numeric_limits<std::int64_t>::max());
    if (value >= kLimit) {
        return FormatThousands(std::numeric_limits<std::int64_t>::max());
    }
    if (value <= -kLimit) {
        return FormatThousands(std::numeric_limits<std::int64_t>::min());
    }
    return FormatThousands(std::llround(value));
}

} // namespace engine
