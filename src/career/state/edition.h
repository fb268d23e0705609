#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "shared/enums.h"

namespace kerb {

/// The edition that an application identifier stands for, if it is one of ours.
std::optional<GameName> EditionOf(std::string_view identifier);

/// Names the edition that is running.
class Ridu2017EngineSettings : public Component {
public:
    static inline Ref<Ridu2017EngineSettings> INSTANCE;

    GameName gameName = GameName::Error;  ///< stands only if the identifier is unknown

    static GameName GetGameName();
    static std::string GetGameCodeName();
    void ImportGameName();

private:
    void OnCreate() override;
};

inline bool IsBusEdition() { return Ridu2017EngineSettings::GetGameName() == GameName::Bus_1; }

}  // namespace kerb
