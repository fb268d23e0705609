#pragma once

#include <filesystem>

#include "platform/device/application.h"

namespace kerb {

/// Reads a config.json. Throws std::runtime_error, naming the file and the place, if anything in it is wrong.
Configuration ReadConfiguration(const std::filesystem::path& file);

}  // namespace kerb
