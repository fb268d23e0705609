/*
 * Keeps events in two buffers, one of names and one of finished JSON lines. Record() adds to both;
 * TakeNames() empties the first, and Flush() the second into a file. The buffers are shared
 * without a lock, so the calls must all come from one thread.
 */
#include "platform/net/analytics.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/device/date.h"
#include "platform/device/files.h"
#include "platform/net/json.h"

namespace kerb {
namespace {

constexpr size_t kMostNamesKept = 4096;
/// A file that has grown to this size takes the place of the one before it.
constexpr std::streamoff kMostFileBytes = 256 << 10;

std::deque<std::string> recentNames;
std::string unwrittenLines;

void Record(const char* kind, std::string_view name, const std::vector<Analytics::Detail>& details) {
    // Makes room by dropping the oldest, so the list stays bounded even if no one takes the names.
    if (recentNames.size() == kMostNamesKept) recentNames.pop_front();
    recentNames.emplace_back(name);

    JsonRecord line;
    line.Add("time", LocalTime::Now().Format("%FT%T")).Add(kind, std::string(name));
    for (const Analytics::Detail& detail : details)
        std::visit([&](const auto& value) { line.Add(detail.name, value); }, detail.value);
    unwrittenLines += line.ToJson() + '\n';
}

}  // namespace

void Analytics::Send(std::string_view name, const std::vector<Detail>& details) {
    Record("event", name, details);
}

void Analytics::Send(std::string_view name, std::string_view valueName, float value) {
    Send(name, {{std::string(valueName), value}});
}

void Analytics::SendDesignEvent(std::string_view name, std::optional<float> value) {
    // Without a value the line has no such field, which keeps it distinct from a value of 0.
    Record("design", name, value ? std::vector<Detail>{{"value", *value}} : std::vector<Detail>{});
}

std::vector<std::string> Analytics::TakeNames() {
    const std::deque<std::string> names = std::exchange(recentNames, {});
    return {names.begin(), names.end()};
}

void Analytics::Flush() {
    if (unwrittenLines.empty()) return;
    // Emptied before the path is known, so without a data folder the lines are dropped and do not
    // pile up.
    const std::string lines = std::exchange(unwrittenLines, {});
    const std::string path = DataFile("events.jsonl");
    if (path.empty()) return;

    // Events that cannot be written are dropped: the store has already told of the disk's trouble.
    std::ofstream file(path, std::ios::app);
    file << lines << std::flush;
    // The size is tested after writing, so a file may pass the limit by its last batch. A stream
    // that failed gives -1 and causes no rename.
    if (file.tellp() >= kMostFileBytes) {
        std::error_code ignored;
        std::filesystem::rename(path, DataFile("events.old.jsonl"), ignored);
    }
}

}  // namespace kerb
