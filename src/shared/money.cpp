#include "shared/money.h"

#include <fmt/core.h>

#include <cmath>

namespace kerb {

// Adding zero turns the -0 that a small debt rounds to into 0.
std::string WholeText(float amount) { return fmt::format("{:.0f}", std::round(amount) + 0.0f); }

std::string GroupedText(float amount) {
    std::string text = WholeText(amount);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
    return text;
}

std::string WalletText(float amount) { return "$ " + GroupedText(amount); }

std::string BillText(float amount) { return "-$" + GroupedText(amount); }

}  // namespace kerb
