/*
 * Checks the text made from whole numbers and from rounded floats, with commas between groups of
 * three digits and a minus sign only where the result is below zero.
 */
#include "platform/ui/NumberFormat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using engine::FormatRoundedThousands;
using engine::FormatThousands;

TEST(NumberFormat, ThousandsSeparators) {
    // The smallest value has no positive counterpart in 64 bits, so a formatter that simply
    // negates its input would overflow on the last row.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {25000, "25,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
    }
}

// A counting cash display shows a float rounded to the nearest coin.
TEST(NumberFormat, RoundedThousands) {
    // Halves round away from zero, so 999.5 gives 1,000 and -0.5 gives -1, while -0.4 becomes a
    // plain 0 without a sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {999.5, "1,000"}, {1000.4, "1,000"},   {24999.6, "25,000"}, {-0.4, "0"},
        {-0.5, "-1"},     {-1000.6, "-1,001"}, {0.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRoundedThousands(c.value), c.text) << c.value;
    }
}
