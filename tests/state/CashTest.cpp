// Cash sums that never wrap: rewards, bonuses and purchases near the ends of the balance's range.
#include "state/Cash.h"

#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
} // namespace

TEST(Cash, SumsSaturateAtTheEndsOfTheRange) {
    struct Case {
        int cash;
        long long amount;
        int sum;
    };
    // Row two is 2,303 past the top of int: 2,147,483,000 + 2,950 = 2,147,485,950, so the sum
    // stops at kMax. The last two amounts do not fit an int at all, so clamping has to come before
    // any narrowing.
    const Case cases[] = {
        {1000, 500, 1500},
        {2'147'483'000, 2'950, kMax}, // a reward on a hand-edited balance
        {kMax, 1, kMax},
        {kMax, -1, kMax - 1},
        {kMin, -1, kMin},
        {-5, 3, -2},
        {0, std::numeric_limits<long long>::max(), kMax},
        {0, std::numeric_limits<long long>::min(), kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brindor::CashPlus(c.cash, c.amount), c.sum) << c.cash << " + " << c.amount;
    }
}

TEST(Cash, AddingAndPayingKeepTheStoredBalanceInRange) {
    engine::ProgressStore store;
    // AddCash and PayCash take no store argument; they work on the one installed here. It is a
    // local, so the pointer is cleared at the end, before the store is destroyed.
    engine::SetProgress(&store);
    using brindor::keys::CASH;

    store.SetInt(CASH, 2'147'483'000);
    brindor::AddCash(2'950);
    EXPECT_EQ(store.GetInt(CASH), kMax) << "not -2,147,481,346";

    store.SetInt(CASH, 1000);
    EXPECT_TRUE(brindor::PayCash(1000));
    EXPECT_EQ(store.GetInt(CASH), 0);
    EXPECT_FALSE(brindor::PayCash(1)) << "too little";
    // A bare "balance covers price" check would pass here, since 0 >= -1000, and subtracting would
    // then add 1,000.
    EXPECT_FALSE(brindor::PayCash(-1000)) << "a negative price pays nobody";
    EXPECT_EQ(store.GetInt(CASH), 0);

    // Taking 100 from kMin + 10 would land 90 below the range.
    store.SetInt(CASH, kMin + 10); // a hand edit far below nothing
    brindor::AddCash(-100);
    EXPECT_EQ(store.GetInt(CASH), kMin);
    EXPECT_FALSE(brindor::PayCash(0 + 1));
    engine::SetProgress(nullptr);
}
