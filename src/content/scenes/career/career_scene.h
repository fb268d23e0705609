// The career's main scene is put together by the builders declared here, in the order of main_scene.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "shared/enums.h"

namespace kerb {

struct CityScenery;
class Ridu2017CarSettings;
class Ridu2017GameCore;
class Ridu2017GameplayMenager;
class Ridu2017GameSwitch;
class Ridu2017SceneLoader;

/// Lower ranks start first; everything else has rank 0 and starts in hierarchy order.
inline constexpr int kRankEdition = -30;  ///< nearly everyone asks which edition this is
inline constexpr int kRankState = -20;    ///< the wallet, the tank and the sounds

/// What the builders have made so far, for the later ones to wire up.
struct CareerScene {
    GameName edition = GameName::Taxi_2;
    bool IsOpenCity() const { return edition != GameName::Taxi_1 && edition != GameName::Bus_1; }

    /// Puts wiring off until every builder has run, for a reference to something that is built later.
    void Finally(std::function<void()> wire) { lateWiring.push_back(std::move(wire)); }
    std::vector<std::function<void()>> lateWiring;

    // The career's state. Each builder sets those fields of these that name its own things.
    Ref<Ridu2017GameSwitch> gameSwitch;
    Ref<Ridu2017SceneLoader> loader;
    Ref<Ridu2017CarSettings> carSettings;
    Ref<Ridu2017GameCore> core;
    Ref<Ridu2017GameplayMenager> gameplay;

    // The place
    std::shared_ptr<CityScenery> city;  ///< content/scenes/city/city_scenery.h

    // The player's car

    // Traffic and weather

    // Jobs

    // Screens

    // The opening
};

void AddCareerState(CareerScene& scene);
/// Ads, statistics and promotion. All of it is reached through statics.
void AddServices();

// The place
void AddScenery(CareerScene& scene);

// The player's car

// Traffic and weather

// Jobs

// Screens

// The opening

}  // namespace kerb
