/*
 * Matches the application identifier exactly against the known ones and keeps the resulting
 * edition in the one registered component, where GetGameName() reads it.
 */
#include "career/state/edition.h"

#include "platform/device/application.h"
#include "platform/device/log.h"

namespace kerb {

std::optional<GameName> EditionOf(std::string_view identifier) {
    if (identifier == "com.tarnwick.bus.simulator") return GameName::Bus_1;
    if (identifier == "com.tarnwick.taxi.simulator") return GameName::Taxi_1;
    if (identifier == "com.tarnwick.taxi.two") return GameName::Taxi_2;
    if (identifier == "com.tarnwick.car.driving.simulator") return GameName::DrivingSimulator;
    return std::nullopt;
}

void Ridu2017EngineSettings::OnCreate() {
    if (INSTANCE) return LogError("Ridu2017EngineSettings Singleton alredy exists !");
    INSTANCE = this;
    ImportGameName();
}

GameName Ridu2017EngineSettings::GetGameName() {
    // Error means not yet known, so the lookup runs again; OnCreate() must have registered
    // INSTANCE by then.
    if (INSTANCE->gameName == GameName::Error) INSTANCE->ImportGameName();
    return INSTANCE->gameName;
}

std::string Ridu2017EngineSettings::GetGameCodeName() { return Application::identifier; }

void Ridu2017EngineSettings::ImportGameName() {
    // An unknown identifier leaves gameName as it was instead of resetting it to Error.
    gameName = EditionOf(Application::identifier).value_or(gameName);
}

}  // namespace kerb
