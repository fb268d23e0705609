/*
 * Reads tuning values straight from the application's configuration at each call, so nothing here
 * needs refreshing after Update.
 */
#include "platform/net/remote_config.h"

#include <cmath>
#include <limits>

namespace kerb {
namespace {

template <class T>
const T* Find(std::string_view key) {
    const Configuration::RemoteValues& values = Application::configuration.remoteSettings;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool RemoteConfig::GetBool(std::string_view key, bool fallback) {
    const bool* value = Find<bool>(key);
    return value ? *value : fallback;
}

float RemoteConfig::GetFloat(std::string_view key, float fallback) {
    const double* value = Find<double>(key);
    // NaN fails this comparison as well, so it reads as the fallback, like 1e300, which no float
    // can hold.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : fallback;
}

void RemoteConfig::Update(Configuration::RemoteValues values) {
    Application::configuration.remoteSettings = std::move(values);
    // Raised after the assignment, so that listeners already read the new values.
    updated.Raise();
}

}  // namespace kerb
