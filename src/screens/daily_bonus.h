#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Image;
class Ridu2017GUIStart;

/// Covers the view while the city loads, then hands over to the start menu and is gone. It also holds a
/// calendar of daily bonuses, which a launch does not open.
class Ridu2017GUIDailyBonus : public Component {
public:
    Ref<Image> backImage;
    Ref<Object> playButton;  ///< collects the bonus
    Ref<Object> walletLabel;
    Ref<Object> nameLabel;
    Ref<Object> bottomBanner;
    Ref<Object> centerPanel;
    Ref<Object> bottomLine;
    std::vector<Ref<Object>> dayCaption;
    std::vector<Ref<Object>> payCaption;

    // White for the days and gold for their pays: the day being paid, the others, and all when greyed out.
    Color whiteOn, goldOn;
    Color whiteOff, goldOff;
    Color whiteDisable, goldDisable;

    int activeDay = 0;
    int dayCount = 5;
    int testDay = 11;  ///< days added to the date that is stored
    Ref<Ridu2017GUIStart> guiStartScreen;
    std::vector<float> crash;  ///< each day's pay
    Ref<Object> loader;

    /// The city has loaded.
    void CheckBonus();
    void GetActiveDay();
    void GoToNextScreen();
    void HideComplete();

    // The calendar, in the order of its steps

    void Reset();
    void ResetBonus();
    /// Opens the calendar on the day after `day`.
    void AddBonus(int day);
    void Show();
    void ShowCenterPanel();
    void ShowDays();
    void ShowDay();
    void ShowBottomLine();
    void ShowButton();
    /// Pays the day's bonus, once, and closes.
    void Hide();

private:
    void OnStart() override;
    void TintDay(int day, Color white, Color gold, float seconds, float delay);

    bool isCollected = false;
};

}  // namespace kerb
