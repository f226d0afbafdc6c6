#pragma once

namespace brindor {

// Cash arithmetic that never wraps. A balance held near the end of the int range (by many
// wins, or a hand-edited store) stays at the end instead of turning negative.

// `cash` + `amount`, held within the int range.
int CashPlus(int cash, long long amount);
// Adds `amount` (a reward, a bonus, a grant) to the stored cash, saturating.
void AddCash(int amount);
// Takes `price` from the stored cash when it covers it; false, and nothing spent, when it does
// not or when the price is below 0.
bool PayCash(int price);

} // namespace brindor
