#pragma once

#include <string>
#include <string_view>

namespace kerb {

/// The path of `name` in the application's data folder; empty when there is no such folder.
std::string DataFile(std::string_view name);

/// Makes `text` the whole content of the file, or leaves the file as it was and answers false.
bool WriteTextFile(const std::string& path, std::string_view text);

}  // namespace kerb
