// After a bus route: five scores count up and pour into the bar toward the next bus. Times are in seconds.
#pragma once

#include <array>

#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/time/ease.h"

namespace kerb {

class ButtonIcon;
class Image;
class Ridu2017ProgressManager;
class Text;

/// One score.
class Ridu2017GUISummaryV2Part : public Component {
public:
    float backgroundTime = 0, backgroundDelay = 0, elementsTime = 0, elementsDelay = 0, barTime = 0,
          barDelay = 0;
    Ref<Image> iconImage, backgroundImage, barBackground, barImage;
    Ref<Object> icon, background, nameLabel, bar;
    Ref<Text> nameLabelText, barLabelText;
    float progressValue = 0, progressMaxValue = 0;
    float backgroundImageAlpha = 1;  ///< as laid out
    float multiplier = 0;            ///< unless 0, the number reads as a count times this

    void Show();
    void Hide();
    void Reset();
    void SetProgressValue(float progress, float maxProgress);
    void SetMultiplier(float m) { multiplier = m; }
    void ShowProgress();
    void ProgressUpdate();
    void ProgressComplete();

private:
    void OnCreate() override;
    void FadeElements(float alpha, float seconds, float delay);
    void WriteNumber(float points);
};

/// The points toward the next bus.
class Ridu2017GUISummaryV2TopBar : public Component {
public:
    Ref<Image> barImage;
    Ref<Text> barLabelText;
    float progressValue = 0;  ///< final at once; the picture follows
    float progressMaxValue = 0;

    void Show(float value, float maxValue);
    void AddValue(float value, float duration, float delay);
    void UpdateLabel();
    float GetValue() const { return progressValue; }

private:
    void ShowValue(float value);

    float shownValue = 0;
};

class Ridu2017GUISummaryV2 : public Component {
public:
    static constexpr size_t kRows = 5;

    float topBarDelay = 0, topBarTime = 0;
    float itemsDelay = 0, itemsHideDelay = 0, itemStepDelay = 0, itemProgressStepDelay = 0;
    float startProgressAnimationDelay = 0, showNextButtonDelay = 0, hideNextButtonDelay = 0;
    Ease topBarEase = Ease::OutQuint;
    Ref<Image> backImage;
    Ref<Object> nameLabel, topBar, bottomBanner;
    Ref<Ridu2017GUISummaryV2TopBar> topBarPanel;
    std::array<Ref<Ridu2017GUISummaryV2Part>, kRows> item;
    std::array<float, kRows> itemValue{}, itemMaxValue{};
    Ref<Object> nextButtonObject;
    Ref<ButtonIcon> nextButton;  ///< found on that object
    bool nextIsAvaliable = false;
    bool isNewCar = false;  ///< the bar was full when Next was pressed
    Ref<Ridu2017ProgressManager> progressManager;

    Event<> ScreenHideComplete;
    Event<> ScreenHideCompleteAndShowNewCar;

    void Show();
    void OnNextPress();
    void Hide();

    void GetSize();
    void GetStats();
    void Reset();
    void ResetTopBar();
    void ResetAllItem();

    void ShowTopBar();
    void ShowAllItem();
    void ShowItemsProgress();
    void ShowNextButton();
    void HideTopBar();
    void HideAllItem();
    void HideComplete();

private:
    void OnStart() override;
    void ResetNextButton();
    void Slide(Ref<Object> part, Vec3 to, float delay) const;

    bool fTime = true;  ///< nothing has been laid out yet
    // In pixels.
    float screenHeight = 0;
    Vec3 topLabePosition, topBarPosition;
    Vec3 normalBannerPosition, hideBannerPosition;
};

}  // namespace kerb
