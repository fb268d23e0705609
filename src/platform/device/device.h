#pragma once

#include <string>

namespace kerb {

enum class BatteryState { Unknown, Charging, Discharging, NotCharging, Full };

/// What only the renderer knows. It stays empty while nothing is drawn.
struct GraphicsInfo {
    std::string name;
    std::string version;
    int memorySize = 0;      ///< megabytes; 0 when the driver does not tell
    int maxTextureSize = 0;  ///< pixels
    int shaderLevel = 0;     ///< ten times the version of the shading language
};

struct DeviceInfo {
    std::string system;    ///< name and version
    std::string language;  ///< in English: "German"
    std::string model;
    std::string processor;
    int processorFrequency = 0;  ///< megahertz
    int processorCount = 0;
    int memorySize = 0;  ///< megabytes
    bool is64Bit = true;
    float screenDpi = 0;  ///< 0 when unknown
    BatteryState battery = BatteryState::Unknown;
    GraphicsInfo graphics;
};

/// The machine that the game runs on.
class Device {
public:
    /// Asks the system anew: not for every frame.
    static DeviceInfo Describe();
    static void SetGraphics(GraphicsInfo graphics);

    static void KeepScreenAwake();

    /// Hands the address to the desktop, with no shell in between. Without a window it is only remembered.
    static void OpenAddress(const std::string& address);
    static const std::string& LastOpenedAddress();
};

}  // namespace kerb
