#pragma once

#include <string>

namespace kerb {

/// Rounded to a whole number, halves away from zero: "1235".
std::string WholeText(float amount);
/// The same with a comma between thousands: "1,235", "-700".
std::string GroupedText(float amount);
/// "$ 12,500"
std::string WalletText(float amount);
/// "-$1,000"
std::string BillText(float amount);

}  // namespace kerb
