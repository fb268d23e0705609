// Small moving parts of the career's screens.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class Image;
class Text;

/// Something that runs for `time` seconds, `delay` seconds after it is started.
class GUITimedRun : public Component {
public:
    float time = 1;
    float delay = 0;
    float totalTime = 0;
    bool isActive = false;

    Sequence StartAnimation();
    /// Ends a run, and the wait for one, where it is.
    void Stop();

protected:
    void Schedule(float timeValue, float delayValue, bool autoStart);

private:
    void OnFrame() override;
    virtual void Apply(float elapsed) = 0;
};

/// Moves a widget between two points of the screen, overshooting a little. The points keep to the widget's
/// anchors, so that a window that changes size on the way changes where the move ends as it does the rest
/// of the screen.
class GUIMove : public GUITimedRun {
public:
    /// Puts the object at the start at once. The points are in pixels, on the screen as it is now.
    void SetData(Vec2 startValue, Vec2 targetValue, float timeValue, float delayValue, bool autoStart);
    /// The value after `t` of `d` seconds, of a change by `c` from `b`.
    static float EaseOutBack(float t, float b, float c, float d);

private:
    void Apply(float elapsed) override;

    // Anchored positions, in canvas units.
    Vec2 start{0, 0};
    Vec2 target{0, 0};
};

/// Counts the text on its object from one number to another.
class GUICounter : public GUITimedRun {
public:
    float start = 0;
    float target = 0;
    Ref<Text> text;
    /// The number takes the place of "#,###0" (with commas between thousands) or else of "0".
    std::string format = "$#,###0";

    void SetData(float startValue, float targetValue, float timeValue, float delayValue, bool autoStart);

private:
    void Apply(float elapsed) override;
};

class GUIRotation : public Component {
public:
    Vec3 speed = kZero;  ///< degrees a second about the object's own axes

private:
    void OnFrame() override;
};

/// A button's face that fades in part by part.
class ButtonIcon : public Component {
public:
    Ref<Object> icon;  ///< optional
    Ref<Object> caption;
    Ref<Object> background;
    Ref<Image> iconImage;
    Ref<Image> backgroundImage;
    Ref<Text> captionText;
    float backgroundTime = 0.3f;
    float backgroundDelay = 0;
    float elementsTime = 0.3f;
    float elementsDelay = 0.2f;
    float backgroundImageAlpha = 1;

    void Init();
    void Show();
    void Reset();
    void Hide();

private:
    void OnCreate() override { Init(); }
};

class Ridu2017HUDDigit : public Component {
public:
    std::vector<Ref<Object>> digits;  ///< the glyphs 0 to 9

    void ShowDigit(int id);
};

class Ridu2017HUDDigitDisplay : public Component {
public:
    std::vector<Ref<Ridu2017HUDDigit>> digits;  ///< units, tens, hundreds

    /// Shows the last three digits of a number that is not negative.
    void SetValue(int val);

private:
    void OnStart() override { SetValue(0); }
};

/// Shows its frames in turn, for as long as it lives.
class Ridu2017ImageAnimator : public Component {
public:
    std::vector<Ref<Object>> images;
    float speed = 0.1f;  ///< seconds a frame
    int idp = 0;
    int count = 0;

    void NextImage();

private:
    void OnStart() override;
};

/// One of a car's ratings.
class Ridu2017HudCarStatBar : public Component {
public:
    static constexpr float kFullRating = 5;

    Ref<Image> iconImage;
    Ref<Image> progressImage;
    Ref<Image> backImage;

    void SetProgress(float progress, float time, float delay);
    void Show(float duration, float delay) { Fade(1, duration, delay); }
    void Hide(float duration, float delay) { Fade(0, duration, delay); }

private:
    void Fade(float alpha, float duration, float delay);
};

}  // namespace kerb
