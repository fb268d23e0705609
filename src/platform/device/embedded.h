#pragma once

#include <string_view>

namespace kerb {

/// The contents of a file that the build put into the program: any file under assets/, by its path there
/// ("art/logo.svg"). Empty for an unknown path.
std::string_view EmbeddedFile(std::string_view path);

}  // namespace kerb
