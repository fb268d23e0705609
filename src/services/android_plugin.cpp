/*
 * Turns alert, share and toast requests into log lines, and files screenshots into the gallery
 * folder. Outside development an alert goes through the same helper as the other two, which joins
 * the arguments into one warning. Only screenToGallery touches the disk: it picks a free name,
 * publishes it in the static LAST_SCREEN strings, then copies the file and deletes the source.
 */
#include "services/android_plugin.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/device/application.h"
#include "platform/device/date.h"
#include "platform/device/log.h"

namespace kerb {
namespace {

namespace fs = std::filesystem;

void CallActivity(std::string_view method, std::initializer_list<std::string_view> arguments) {
    LogWarning("No activity to call: {}({})", method, fmt::join(arguments, ", "));
}

/// The time alone is not enough: it is on the twelve-hour clock, and only to the second.
std::string FreeScreenshotName(const std::string& folder) {
    const std::string stem = "Kerbside_Screenshot_" + LocalTime::Now().Format("%m%d%Y%I%M%S");
    std::string name = stem + ".png";
    std::error_code ignored;
    // If the stem's .png and _2.png both exist, the result ends in _3.png. A failed look-up counts
    // as free and ends the loop.
    for (int n = 2; fs::exists(folder + name, ignored); ++n) name = fmt::format("{}_{}.png", stem, n);
    return name;
}

}  // namespace

void AndroidPlugin::showAlert(const std::string& ObjectName, const std::string& FunctionName,
                              const std::string& AlertTitle, const std::string& AlertMessage,
                              const std::string& PositiveButton, const std::string& NegativeButton) {
    if (Application::isDevelopment) {
        Log("AlertMessage {}", AlertMessage);
    } else {
        CallActivity("showAlert",
                     {ObjectName, FunctionName, AlertTitle, AlertMessage, PositiveButton, NegativeButton});
    }
}

void AndroidPlugin::showShare(const std::string& title, const std::string& body, const std::string& dir,
                              const std::string& imageName) {
    CallActivity("share", {title, body, dir, imageName});
}

void AndroidPlugin::showToast(const std::string& toast) { CallActivity("showToast", {toast}); }

void AndroidPlugin::screenToGallery(const std::string& dir, const std::string& imageName) {
    // Set before the source is looked for, so all three change even when nothing is moved.
    LAST_SCREEN_DIR_NAME = galleryFolder;
    LAST_SCREEN_FILE_NAME = FreeScreenshotName(galleryFolder);
    LAST_SCREEN_NAME = galleryFolder + LAST_SCREEN_FILE_NAME;

    const fs::path source = fs::path(dir) / imageName;
    std::error_code error;
    if (!fs::exists(source, error)) return;
    // Unlike renaming, copying reaches another disk and refuses to overwrite.
    if (fs::copy_file(source, LAST_SCREEN_NAME, error)) fs::remove(source, error);
    if (error) LogError("Cannot move {} to {}: {}", source.string(), LAST_SCREEN_NAME, error.message());
}

}  // namespace kerb
