// The level's small buttons. Their rectangles are in design units, from the bottom right of the screen.
#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace kerb {

class Camera;
class SmoothFollow;

/// Steps through the cameras and remembers the choice; beside it is the rear view's button.
class HUD_CamSwitch : public Component {
public:
    Rect rect{0, 985, 232, 174};
    Rect rectBack{0, 985, 232, 174};  ///< laid out beside `rect`
    float marginRight = 20, marginBottom = 0;
    TexturePtr frontTexture, backTexture;
    Ref<Camera> camera1, camera2, camera3;  ///< the third is optional
    Ref<SmoothFollow> camType1;             ///< found on the first
    Ref<Object> rearViewMount;              ///< on the vehicle; carries the first camera in the rear view
    int camType = 1;
    int saveCamType = 0;
    bool backEnabled = false;
    bool backAvailable = true;
    bool changeAvaliable = true;
    bool visible = true;
    /// Mission cameras that show over the level's own while they run, as the cannon's does: the two buttons
    /// and the key could change nothing that is seen, and step aside until they stop.
    std::vector<Ref<Camera>> covers;

    // The arrow's local pose for each camera.
    Ref<Object> compass;
    Vec3 compasPosition1{0, 1.45f, -2}, compasPosition2{0, 1.56f, -2}, compasPosition3{0, 1.45f, -2};
    Vec3 compasScale1 = compasPosition1, compasScale2 = compasPosition2, compasScale3 = compasPosition3;
    int fingerId = -1;

    // Not read.
    Vec3 cam2, cam3, cam2Back, cam3Back;
    Vec2 size{50, 50};

    void changeCamera();
    void showBack();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDraw() override;
    bool IsCovered() const;
};

/// The space key changes between forward and reverse.
class HUD_Gearbox : public Component {
public:
    Rect rect{0, 495, 124, 460};
    float marginRight = 20, marginBottom = 0;
    TexturePtr knob1Texture, knob2Texture;  ///< forward, reverse
    int gearId = 1;                         ///< not read: the gear is Car::GEAR_ID
    bool visible = true;
    int fingerId = -1;

    static int getGear();
    /// A lever for the screen, which no level shows.
    void DrawTextures();
    void CheckTouch();

private:
    void OnFrame() override;
    Rect Area() const;
    static void Flip();
};

/// Tips the vehicle's load. It is scaled by the screen's width, of 1920 design units.
class TippingButton : public Component {
public:
    Rect rect{0, 0, 100, 100};
    float marginRight = 20, marginBottom = 20;  ///< pixels
    TexturePtr backTexture;
    bool visible;
    int fingerId = -1;

protected:
    TippingButton(const char* buttonName, bool isShown) : visible(isShown), name(buttonName) {}

    void OnDraw() override;

private:
    const char* name;
};

class HUD_Dock : public TippingButton {
public:
    HUD_Dock() : TippingButton("Dock", true) {}
};

class HUD_Dump : public TippingButton {
public:
    HUD_Dump() : TippingButton("Dump", false) {}
};

}  // namespace kerb
