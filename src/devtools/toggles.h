#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// For finding what slows the city down: cycles the display's settings, and switches whole groups of the
/// scene.
class FpsTest : public Component {
public:
    // Where each cycle stands.
    int fpsType = 0;
    int vSyncType = 0;
    int resType = 0;

    /// The full resolution in pixels. A width of 0 stands for the screen's size.
    int orginalResolutionWidth = 0;
    int orginalResolutionHeight = 0;

    /// An edition may lack some of these.
    Ref<Object> buildings, lod, traffic, gps, road, gpsContent, gui3d, car, gui, pavements;

    void ChangeFps();
    void ChangeSyncType();
    void ChangeResolution();
    /// Half the full resolution, but at least 800 wide.
    void SetResolution();

    void ChangeBuildings() { Toggle(buildings); }
    void ChangeLod() { Toggle(lod); }
    void ChangeTraffic() { Toggle(traffic); }
    void ChangeGPS() { Toggle(gps); }
    void ChangeRoad() { Toggle(road); }
    void ChangeGPSContent() { Toggle(gpsContent); }
    void ChangGui3d() { Toggle(gui3d); }
    void ChangeCarContent() { Toggle(car); }
    void ChangeGui() { Toggle(gui); }
    void ChangePavements() { Toggle(pavements); }

private:
    static void Toggle(Ref<Object> group);
    glm::ivec2 FullResolution() const;
};

}  // namespace kerb
