#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class Camera;

/// The five graphics levels, and the watch that steps down through them while the frame rate stays low.
/// A scene is built as level 3.
class Ridu2017CameraCullDistanceManager : public Component {
public:
    static inline Ref<Ridu2017CameraCullDistanceManager> INSTANCE;

    Ref<Camera> cameraIn;
    Ref<Camera> cameraOut;
    /// The root objects that each level shows; those that only other levels name are hidden.
    std::vector<std::string> uLowObjectsNames, lowObjectsNames, medObjectsNames, highObjectsNames,
        ultraObjectsNames;
    std::vector<Ref<Object>> uLowObjects, lowObjects, medObjects, highObjects, ultraObjects;
    bool isInit = false;  ///< the names have been looked up
    int quality = 3;
    std::array<float, 32> distances{};  ///< at which each layer is culled; 0 is the far clip

    float TimeIntervalToAdaptQualitySettings = 5;  ///< seconds in a window
    float LowerFPSThreshold = 230;                 ///< a window below it costs a level
    bool qDetectorIsActive = false;
    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    int stability = 0;  ///< good windows since the last step down

    static Ref<Object> GetInCamera();
    static Ref<Object> GetOutCamera();

    /// Starts the watch, which ends at the first good window or at the lowest level. Meanwhile the scene is
    /// drawn in full, also where the interface hides it.
    void DetectQuality();
    /// Adds a frame to the window and answers its mean rate.
    float UpdateCumulativeAverageFPS(float newFPS);

    void SetUltraLowQuality() { Apply(0); }
    void SetLowQuality() { Apply(1); }
    void SetMediumQuality() { Apply(2); }
    void SetHighQuality() { Apply(3); }
    void SetUltraQuality() { Apply(4); }
    std::string_view GetQualityName() const;
    /// Gives `distances` to the camera on this object.
    void SetNewSettings();

private:
    struct Cast {
        const std::vector<std::string>& names;
        std::vector<Ref<Object>>& objects;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Sequence Watch();
    /// False once there is nothing more to do.
    bool JudgeWindow();
    void Apply(int level);
    void FindObjects();
    std::array<Cast, 5> Casts();
};

/// Lets a quality level's list of objects name a feature of the renderer: it is on while the object is shown.
class RenderFeature : public Component {
public:
    /// An object that starts hidden is never found, so what only the top level has is named by its absence:
    /// without the `DetailLimit`, things keep their detail and their shadows further out.
    enum class Kind { SmoothEdges, Shadows, FarDetail, DetailLimit };

    explicit RenderFeature(Kind feature) : kind(feature) {}

private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

    void Switch(bool isOn) const;

    static inline bool hasFarDetail = true;
    static inline bool hasDetailLimit = true;

    Kind kind;
};

}  // namespace kerb
