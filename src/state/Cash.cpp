#include "state/Cash.h"

#include "platform/store/Progress.h"
#include "state/Keys.h"

#include <algorithm>
#include <limits>

namespace brindor {

int CashPlus(int cash, long long amount) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    // Beyond the int range either way the amount saturates anyway; held there, the sum cannot
    // overflow a long long.
    const long long held = std::clamp(amount, 2 * kMin, 2 * kMax);
    return static_cast<int>(std::clamp(static_cast<long long>(cash) + held, kMin, kMax));
}

void AddCash(int amount) {
    auto& store = engine::Progress();
    store.SetInt(keys::CASH, CashPlus(store.GetInt(keys::CASH), amount));
}

bool PayCash(int price) {
    auto& store = engine::Progress();
    const int cash = store.GetInt(keys::CASH);
    if (price < 0 || cash < price) {
        return false;
    }
    store.SetInt(keys::CASH, CashPlus(cash, -static_cast<long long>(price)));
    return true;
}

} // namespace brindor
