/*
 * Formats a line once and hands it to the listener, to stderr or to both. Switching the log off
 * silences stderr alone, and the formatting is saved only when there is no listener either.
 * Problems bypass both settings.
 */
#include "platform/device/log.h"

#include <cstdio>
#include <string>

namespace kerb {
namespace {

bool isLogEnabled = true;
std::function<void(LogLevel, std::string_view)> logListener;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

void SetLogEnabled(bool enabled) { isLogEnabled = enabled; }

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    logListener = std::move(listener);
}

void detail::WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (!isLogEnabled && !logListener) return;
    const std::string line = fmt::vformat(format, args);
    // The listener gets the level as a value and the line without prefix or line break; those are
    // added for stderr.
    if (logListener) logListener(level, line);
    if (isLogEnabled) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void detail::WriteProblem(fmt::string_view format, fmt::format_args args) {
    std::fprintf(stderr, "kerbside: %s\n", fmt::vformat(format, args).c_str());
}

}  // namespace kerb
