// An object's layer says which cameras see it, from how far, and whom its colliders meet
// (content/layer_matrix.cpp).
#pragma once

namespace kerb {

inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerFreight =
    3;  ///< cargo, and what holds it; it never meets the vehicle that carries it
inline constexpr int kLayerWater = 4;
inline constexpr int kLayerInterface = 5;
inline constexpr int kLayerPlayerBody = 7;   ///< the player's solid body
inline constexpr int kLayerPlayer = 8;       ///< the trigger by which spots and traffic know the player's car
inline constexpr int kLayerPlayerReach = 9;  ///< the large trigger around it that sets off street detectors
inline constexpr int kLayerTraffic = 10;     ///< a traffic car and its body trigger
inline constexpr int kLayerBumper = 11;      ///< a traffic car's front bumper trigger
inline constexpr int kLayerSignalBox = 12;   ///< the box of a traffic light, which counts vehicles
inline constexpr int kLayerGround = 13;      ///< all that cars and people stand on
inline constexpr int kLayerSpot = 14;        ///< triggers that wait for the player: clients, pumps, pickups
inline constexpr int kLayerDetector = 15;    ///< street detectors
inline constexpr int kLayerWreck = 16;       ///< the solid body of a wrecked traffic car
inline constexpr int kLayerPeople = 17;
inline constexpr int kLayerBuilding = 18;
inline constexpr int kLayerProp = 19;  ///< street furniture
inline constexpr int kLayerTree = 20;
inline constexpr int kLayerSkyline = 21;    ///< distant scenery
inline constexpr int kLayerHarmless = 22;   ///< touching it costs the player's car no condition
inline constexpr int kLayerMap = 23;        ///< seen only by the phone's map and the radar
inline constexpr int kLayerStopCube = 24;   ///< holds traffic at a red light
inline constexpr int kLayerDashboard = 25;  ///< seen only by the dashboard's camera
inline constexpr int kLayerPortrait = 26;   ///< a car that is being photographed
inline constexpr int kLayerSignalTag = 27;  ///< the trigger by which a traffic light counts a traffic car
inline constexpr int kLayerCarLamp = 28;    ///< the triggers that break the lamps of the player's car
inline constexpr int kLayerWheel = 29;      ///< the player's wheels
inline constexpr int kLayerCarCall = 30;  ///< detectors that offer only cars, and the triggers that call them
inline constexpr int kLayerRagdoll = 31;  ///< meets nothing

}  // namespace kerb
