// Machine code that the system may take back while it is not run.
#pragma once

#include <cstddef>
#include <string_view>

namespace kerb {

/// Lets the system take back the resident pages of the machine code of the loaded libraries whose file name
/// begins with `library`. The system reads a page again from the file, for the price of a page fault, when
/// that code next runs: this is for code that runs seldom, such as a compiler between its compiles. Answers
/// the bytes of code that this covered; 0 where the system does not tell what is loaded.
size_t LetGoOfCode(std::string_view library);

}  // namespace kerb
