/*
 * Gathers facts about the machine from SDL, uname, the environment and Linux's /proc and /sys,
 * with a fallback for a source that does not answer. Describe() asks them afresh on each call,
 * except for the graphics, which it copies from what SetGraphics() stored last. Screen density,
 * the screen saver and opening an address first pass HasDesktop(), so that a run on SDL's
 * offscreen or dummy driver leaves the desktop alone.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "platform/device/log.h"

namespace kerb {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},   {"sv", "Swedish"},    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"zh", "Chinese"},
};

GraphicsInfo graphicsInfo;
std::string lastOpenedAddress;

// SDL names no driver until its video part has started, and that counts as having no desktop.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

std::string SystemName() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Unknown";
}

// The first variable that is set and not empty decides: LC_ALL=de_DE.UTF-8 gives "German" even
// when LANG is en_US.UTF-8.
std::string Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const std::string_view name = locale;
        for (const auto& [code, language] : kLanguages) {
            // The code ends at the first "_" or ".", so "pt_BR.UTF-8" is compared as "pt". A name
            // with neither is compared whole.
            if (name.substr(0, name.find_first_of("_.")) == code) return std::string(language);
        }
        // A language outside the table, such as "C", ends the search too, because the later
        // variables are overridden by this one.
        break;
    }
    return "Unknown";
}

std::string Model() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    return std::getline(file, model) ? model : "PC";
}

// Gives the value of the first matching line, so with several processors the first one speaks for
// all. An empty answer means no file or no such line; Describe() then gets a frequency of 0, while
// "2400.000" becomes 2400.
std::string ProcessorFact(std::string_view name) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with(name) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

float ScreenDpi() {
    float dpi = 0;
    return HasDesktop() && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

BatteryState Battery() {
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_CHARGING: return BatteryState::Charging;
        case SDL_POWERSTATE_ON_BATTERY: return BatteryState::Discharging;
        case SDL_POWERSTATE_CHARGED: return BatteryState::Full;
        default: return BatteryState::Unknown;
    }
}

}  // namespace

DeviceInfo Device::Describe() {
    return {.system = SystemName(),
            .language = Language(),
            .model = Model(),
            .processor = ProcessorFact("model name"),
            .processorFrequency = std::atoi(ProcessorFact("cpu MHz").c_str()),
            .processorCount = SDL_GetCPUCount(),
            .memorySize = SDL_GetSystemRAM(),
            .is64Bit = sizeof(void*) == 8,
            .screenDpi = ScreenDpi(),
            .battery = Battery(),
            .graphics = graphicsInfo};
}

void Device::SetGraphics(GraphicsInfo graphics) { graphicsInfo = std::move(graphics); }

void Device::KeepScreenAwake() {
    if (HasDesktop()) SDL_DisableScreenSaver();
}

void Device::OpenAddress(const std::string& address) {
    // Stored before the desktop is asked, so an address that fails to open is remembered as well.
    lastOpenedAddress = address;
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) {
        ReportProblem("cannot open {}: {}", address, SDL_GetError());
    }
}

const std::string& Device::LastOpenedAddress() { return lastOpenedAddress; }

}  // namespace kerb
