/*
 * Pairs a full-screen shade that fades in and out with a small controller that forwards to it and
 * can put off the hiding.
 */
#pragma once

#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Image;

/// Darkens the screen behind a reward.
class Ridu2017GUIKeyBackground : public Component {
public:
    Ref<Image> backImage;
    float fadeTime = 1;
    Color backColor = kBlack;
    Color transparentColor = kClear;

    void Show();
    void Hide();
    void Reset();
    void Deactive() { object->SetActive(false); }

private:
    void OnStart() override { Deactive(); }
};

class Ridu2017GUIProgress : public Component {
public:
    Ref<Ridu2017GUIKeyBackground> back;
    float backHideDelay = 0;

    void Show() { back->Show(); }
    // The timer is set on the backdrop itself, which then runs its own Hide.
    void Hide() { back->After(backHideDelay, &Ridu2017GUIKeyBackground::Hide); }
    void Reset() { back->Reset(); }

private:
    void OnStart() override { Reset(); }
};

}  // namespace kerb
