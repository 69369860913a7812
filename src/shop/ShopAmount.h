// How the shop writes prices and balances.
#pragma once

#include "common/text/Money.h"

inline std::string shopAmount(std::int64_t amount) {
    constexpr int kDigits = 4;
    return Utilities::GetMoneyString(amount, kDigits);
}
