/*
 * Fades the backdrop by its alpha alone: Show activates the object first, and Hide deactivates it
 * only when the fade has ended.
 */
#include "screens/dispatch/backdrop.h"

#include "platform/ui/widget.h"

namespace kerb {

void Ridu2017GUIKeyBackground::Show() {
    object->SetActive(true);
    TweenAlpha(backImage, backColor.a, fadeTime);
}

void Ridu2017GUIKeyBackground::Hide() {
    TweenAlpha(backImage, transparentColor.a, fadeTime).Then(this, &Ridu2017GUIKeyBackground::Deactive);
}

void Ridu2017GUIKeyBackground::Reset() { backImage->color = transparentColor; }

}  // namespace kerb
