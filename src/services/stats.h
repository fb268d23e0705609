#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kerb {

/// The doorway for the career game's named events, and the counter of launches. Sending needs no instance.
class Ridu2017Stats : public Component {
public:
    static inline int runCount = 0;  ///< this launch included, once it has been counted
    static inline bool firstRun = false;
    static inline bool firstRunAfterUpdate = false;
    static inline std::string lastRunAppVersion;

    static void SendNewEvent(std::string_view eventName);
    /// Not sent from a developer's desk.
    static void SendNewCustomEvent(std::string_view eventName, std::string_view customName,
                                   float customValue);

    /// Counts this launch, and reports it as the first, the first after an update, or just another.
    void GetData();

    /// Raises the stored count of launches, only once however many ask, and answers this launch's number.
    static int CountLaunch();
};

/// Reports a rough profile of the hardware when it starts.
class Ridu2017HWStats : public Component {
private:
    void OnStart() override;
};

/// Marks the start of the application.
class Ridu2017UserGamePlayStats : public Component {
private:
    void OnStart() override;
};

}  // namespace kerb
