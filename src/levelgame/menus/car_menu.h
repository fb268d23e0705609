#pragma once

#include "levelgame/menus/menu.h"
#include "platform/render/material.h"
#include "platform/time/sequence.h"

namespace kerb {

/// The cars stand side by side on a platform that slides along x; each is a page.
class HUD_CarMenu_Setting : public PagedMenu {
public:
    static inline int activePage = 0;

    Ref<Object> platformObject;
    float positionX = 0;
    float stepX = 9;  ///< from one car to the next
    TexturePtr selectTexture;
    Rect selectTextureRect;

    // Not drawn.
    TexturePtr nextTexture, blockTexture, menuTexture;
    Rect nextRect, blockTextureRect, menuTextureRect, titleRect;
    std::string title = "Select Level";

    HUD_CarMenu_Setting();

    /// Shows the car that was chosen last.
    void Init();
    void CalculateRects();
    void updateNewValue(float newValue) override;

private:
    int Page() const override { return activePage; }
    void SetPage(int page) override;
    float PositionOf(int page) const override { return -stepX * static_cast<float>(page); }
};

class HUD_CarMenu : public HUD_CarMenu_Setting {
public:
    static inline Ref<HUD_CarMenu> INSTANCE;

    Ref<Object> car1, car2, car3;
    MaterialPtr blockMaterial;

    Sequence LoadLevel(int levelId);
    /// Gives a car the look of a locked one.
    void BlockTexture(Ref<Object> car) const;

private:
    void OnStart() override;
    void OnDraw() override;
};

}  // namespace kerb
