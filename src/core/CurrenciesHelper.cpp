#include "core/CurrenciesHelper.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/host/App.h"

namespace wardsim::CurrenciesHelper {

std::string Format(int value) {
    constexpr std::array<std::string_view, 4> kSuffixes{"", "K", "M", "B"};  // as far as 32 bits reach
    if (value < 1000) return std::to_string(value);

    auto quotient = static_cast<float>(value);
    size_t divisions = 0;
    for (; quotient >= 1000; divisions++) quotient /= 1000;

    // Rounding to the float's seven digits first makes a half round up: 1.005 is a little less than that in binary.
    const int unit = quotient < 10 ? 100 : quotient < 100 ? 10 : 1;
    const double scaled = std::round(static_cast<double>(quotient) * unit * 1e4) / 1e4;
    const int digits = static_cast<int>(unit == 1 ? std::floor(quotient) : std::round(scaled));

    std::string text = std::to_string(digits / unit);
    int fraction = digits % unit;
    if (fraction > 0) text += App::GetDevice().decimalSeparator;
    for (int place = unit / 10; fraction > 0; fraction %= place, place /= 10) text += std::to_string(fraction / place);
    return text.append(kSuffixes[divisions]);
}

}  // namespace wardsim::CurrenciesHelper
