// The career's main scene is put together by the builders declared here, in the order of main_scene.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "shared/enums.h"

namespace kerb {

struct CityScenery;
class Camera;
class Light;
class Ridu2017CameraMenager;
class Ridu2017CarManager;
class Ridu2017CarRespawn;
class Ridu2017CarSettings;
class Ridu2017GameCore;
class Ridu2017GameplayMenager;
class Ridu2017GameSwitch;
class Ridu2017GuiCarShop;
class Ridu2017GUIFailTicket;
class Ridu2017GUIHUD;
class Ridu2017GUIPause;
class Ridu2017GUIStartCarSelect;
class Ridu2017Pause;
class Ridu2017Phone;
class Ridu2017SceneLoader;
class Ridu2017SoundManager;
class Ridu2017TrafficManager;
class WeatherSystem;

/// Lower ranks start first; everything else has rank 0 and starts in hierarchy order.
inline constexpr int kRankEdition = -30;  ///< nearly everyone asks which edition this is
inline constexpr int kRankTuning = -10;   ///< the chase camera notes where its points stand when it starts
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
    Ref<Ridu2017SoundManager> sounds;

    // The place
    std::shared_ptr<CityScenery> city;
    Ref<Object> home;  ///< where the car stands in its garage
    Ref<Light> sun;

    // The player's car
    Ref<Object> playerCar;
    Ref<Ridu2017CarManager> carManager;
    Ref<Ridu2017CameraMenager> cameras;

    // Traffic and weather
    Ref<Ridu2017TrafficManager> traffic;  ///< in the open city only, as are the map and the phone
    Ref<Camera> mapCamera;
    Ref<WeatherSystem> weather;

    // Jobs
    Ref<Ridu2017Phone> phone;
    Ref<Ridu2017CarRespawn> respawn;
    Ref<Ridu2017Pause> pause;

    // Screens
    Ref<Ridu2017GUIHUD> hud;
    Ref<Ridu2017GUIPause> pauseScreen;
    Ref<Ridu2017GuiCarShop> shopScreen;
    Ref<Ridu2017GUIFailTicket> failTicket;
    Ref<Ridu2017GUIStartCarSelect> carSelect;
};

void AddCareerState(CareerScene& scene);
void AddServices();
void AddDeveloperTools(CareerScene& scene);
void AddScenery(CareerScene& scene);

void AddPlayerCar(CareerScene& scene);
void AddCatalogue(CareerScene& scene);
void AddCameras(CareerScene& scene);
void AddDashboard(CareerScene& scene);

void AddStreetLife(CareerScene& scene);
void AddPhoneMap(CareerScene& scene);
void AddWeather(CareerScene& scene);
void AddQualityLevels(CareerScene& scene);

void AddPhone(CareerScene& scene);
void AddClients(CareerScene& scene);
void AddPickups(CareerScene& scene);
void AddStations(CareerScene& scene);
void AddRespawnAndPause(CareerScene& scene);

void AddScreens(CareerScene& scene);
void AddOpening(CareerScene& scene);
void AddDispatch(CareerScene& scene);

}  // namespace kerb
