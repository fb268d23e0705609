#pragma once

#include "levelgame/menus/menu.h"
#include "platform/time/sequence.h"

namespace kerb {

/// The grid of level buttons, a screen's width to a page.
class HUD_LevelMenu_Settings : public PagedMenu {
public:
    static inline int activePage = 0;      ///< the menu opens again where it was left
    static inline float menu_px = 69.69f;  ///< pixels to the first page's left edge, once it is laid out

    TexturePtr star0Texture, star1Texture, star2Texture,
        star3Texture;         ///< an open level's face, by its stars
    TexturePtr blockTexture;  ///< a locked level's
    int nomCols = 6;
    int nomRows = 3;
    float menu_py = 0;
    int maxAllowedLevel = 0;  ///< levels on a page
    float buttonWidth = 0;
    float buttonHeight = 0;
    float buttonScale = 1;  ///< of the levels' numbers
    int levelsCount = 0;

    // Not drawn: the faces fill the buttons, and the caption is a picture.
    Rect star0TextureRect, star1TextureRect, star2TextureRect, star3TextureRect;
    TexturePtr backTexture, blockAdTexture, menuTexture;
    Rect blockTextureRect, starsLabelRect, menuTextureRect, titleRect;
    int selectedLevelId = 0;
    int starsCount = 0;
    int maxStars = 54;
    std::string title = "Select Level";

    void CalculateRects();
    void updateNewValue(float newValue) override { menu_px = newValue; }

private:
    int Page() const override { return activePage; }
    void SetPage(int page) override { activePage = page; }
    float PositionOf(int page) const override;
    Vec2 GridSize() const;
    void SizeButtons();
};

class HUD_LevelMenu : public HUD_LevelMenu_Settings {
public:
    static inline Ref<HUD_LevelMenu> INSTANCE;

    bool skip = false;  ///< the chosen level starts without an ad

    void DrawButton(const Gui& gui, int levelId, Rect area) const;
    /// Waits a moment, so that the spinner is on screen while the level loads.
    Sequence LoadLevel(int levelId);
    void ShowNextScene(int levelId) const;

private:
    void OnStart() override;
    void OnDraw() override;
    Rect AreaOf(int levelId) const;
    void Choose(int levelId);
};

}  // namespace kerb
