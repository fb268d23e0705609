#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace kerb {

enum class LogLevel { Info, Warning, Error };

/// The game's own log goes to stderr while this is on.
void SetLogEnabled(bool enabled);
/// Receives every line of the game's log, also while it is switched off. Pass nothing to stop.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

namespace detail {
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);
void WriteProblem(fmt::string_view format, fmt::format_args args);
}  // namespace detail

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Trouble in the platform that the player should hear of (a failed save, a missing font): always on stderr.
template <class... Args>
void ReportProblem(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteProblem(format, fmt::make_format_args(args...));
}

}  // namespace kerb
