// From launch to the first screen: the boot scene's components, and the chain of the main scene's parts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scenes.h"

namespace kerb {

class Ridu2017CameraCullDistanceManager;
class Ridu2017GUIDailyBonus;
class Ridu2017Stats;

inline constexpr const char* kMainSceneName = "Real_City_V8_Bus";

/// The display's frame rate and resolution.
class Ridu2017Resoultion : public Component {
public:
    int orginalResolutionWidth = 0;
    int orginalResolutionHeight = 0;

    static float GetScreenWidth();
    static float GetScreenHeight();
    static float GetScreenProjectWidth() { return 960; }
    static float GetScreenProjectHeight() { return GetScreenHeight(); }

    /// Half the size, but at least 800 wide.
    static glm::ivec2 Halved(glm::ivec2 full);

    void Init();
    /// Draws at the original size, halved.
    void SetResolution();
    void LoadRootScene();
};

/// Sets the process up and loads the main scene. Its object lasts as long as the process.
class InitGame : public Component {
public:
    static inline std::string buildDescription = "v2022 1.0.0";

    Ref<Ridu2017Resoultion> resolution;
    Ref<Ridu2017Stats> stats;

    void Init();
    void SetCurrentCulture();
    void SetResolution();
    void SetStats();
    void TurnOnGame();
    void StartLoadGame();
    void LoadRootScene();

private:
    void OnCreate() override;
};

/// Loads the main scene's additional scenes one after the other, then opens the first screen.
class Ridu2017SceneLoader : public Component {
public:
    std::vector<std::string> scenes;
    /// Whether the chain goes on to that entry. The first is always loaded; a missing flag ends the chain.
    std::vector<bool> sceneActive;
    Ref<Ridu2017GUIDailyBonus> guiDailyBonus;                    ///< optional
    Ref<Ridu2017CameraCullDistanceManager> cullDistanceManager;  ///< optional

    void LoadScene(const std::string& name, LoadMode mode);
    void OnSceneLoaded(const std::string& name, LoadMode mode);
    /// Starts the watch that lowers the graphics quality while the frame rate is low.
    void SetQuality();

private:
    void OnStart() override;
    void CompleteChain();

    int count = 0;
    int sceneLoadId = 0;
    float timeTemp = 0;  ///< game time at which the last load was asked for
    bool isComplete = false;
};

}  // namespace kerb
