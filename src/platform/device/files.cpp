/*
 * Builds paths in the data folder and replaces files by way of a draft beside them, so that a
 * failed write does not touch the old content.
 */
#include "platform/device/files.h"

#include <filesystem>
#include <fstream>

#include "platform/device/application.h"

namespace kerb {

std::string DataFile(std::string_view name) {
    if (Application::dataFolder.empty()) return {};
    return std::filesystem::path(Application::dataFolder) / name;
}

bool WriteTextFile(const std::string& path, std::string_view text) {
    if (path.empty()) return false;
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closing flushes the rest, so only now does the stream tell whether the whole text was
    // written.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace kerb
