#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

class Button;
class DriftCamera;

/// Switches between the chase view and the cockpit view.
class Ridu2017CameraMenager : public Component {
public:
    static inline Ref<Ridu2017CameraMenager> INSTANCE;
    static inline bool previewIsInside = false;  ///< the cockpit was in use when a client's walk began

    Ref<Object> cameraOutside;
    Ref<Object> cameraInside;
    std::vector<Ref<Object>> cameraOutsideItems;  ///< shown with the chase view only
    std::vector<Ref<Object>> cameraInsideItems;
    /// Usable with the chase view only, and shown dim in the cockpit: they work things that the cockpit does
    /// not have. Each keeps what it has set for when the chase view comes back.
    std::vector<Ref<Button>> cameraOutsideButtons;
    Ref<Object> cameraGUI;
    std::vector<Ref<Object>> cameraGUIItems;
    Ref<Object> carBody;
    Ref<Object> carInside;
    // What the chase camera looks at and what it chases, and markers where those two start.
    Ref<Object> cameraOutTarget, cameraOutPosition;
    Ref<Object> cameraOutTargetStart, cameraOutPositionStart;
    Vec3 cameraOutTargetLocalPosition, cameraOutPositionLocalPosition;
    Ref<DriftCamera> driftCamera;

    /// The camera button. It does nothing while a client gets in or out.
    void NextCamera();
    static void SetNextCamera() { INSTANCE->NextCamera(); }
    static bool CameraInside() { return INSTANCE && INSTANCE->carInside->IsActiveSelf(); }

    /// Forces the chase view, until EndClientAnimation() brings back the view that was in use.
    static void StartClientAnimation();
    static void EndClientAnimation();

    /// Both put the chase camera behind the car at once.
    static void RespawnUpdate();
    static void FastOutCameraUpdate();

    static void SetCameraOutTarget(Vec3 position, bool local) {
        Put(INSTANCE->cameraOutTarget, position, local);
    }
    static void SetCameraOutPosition(Vec3 position, bool local) {
        Put(INSTANCE->cameraOutPosition, position, local);
    }
    static Vec3 GetCameraOutTarget(bool local) { return PlaceOf(INSTANCE->cameraOutTarget, local); }
    static Vec3 GetCameraOutPosition(bool local) { return PlaceOf(INSTANCE->cameraOutPosition, local); }
    static Vec3 GetCameraOutTargetStart(bool local) { return PlaceOf(INSTANCE->cameraOutTargetStart, local); }
    static Vec3 GetCameraOutPositionStart(bool local) {
        return PlaceOf(INSTANCE->cameraOutPositionStart, local);
    }

private:
    void OnStart() override;
    void ShowView(bool isInside);
    static void Put(Ref<Object> point, Vec3 position, bool local);
    static Vec3 PlaceOf(Ref<Object> point, bool local) {
        return local ? point->LocalPosition() : point->Position();
    }
};

}  // namespace kerb
