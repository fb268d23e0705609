/*
 * Slides two bars in from opposite sides, holds them for a moment and sends each back the way it
 * came.
 */
#include "screens/new_car_banner.h"

#include "career/state/sound_manager.h"
#include "platform/ui/widget.h"
#include "screens/conventions.h"

namespace kerb {

void Ridu2017GUIStartNewCar::OnCreate() { SetActive({top, down}, false); }

void Ridu2017GUIStartNewCar::OnStart() {
    // The resting places have to be read before Reset() moves the bars away.
    topStartPosition = top->LocalPosition();
    downStartPosition = down->LocalPosition();
    Reset();
}

// Half of each width, measured from the middle: a bar of 600 in a parent of 1000 is just out of
// sight at 800.
float Ridu2017GUIStartNewCar::BeyondTheEdge(Ref<Object> bar) const {
    return (object->Parent()->Get<Widget>()->LocalRect().width + bar->Get<Widget>()->LocalRect().width) / 2;
}

void Ridu2017GUIStartNewCar::Reset() {
    SetActive({top, down}, false);
    TweenLocalPosition(top, Axis::X, BeyondTheEdge(top), 0);
    TweenLocalPosition(down, Axis::X, -BeyondTheEdge(down), 0);
}

void Ridu2017GUIStartNewCar::Show() {
    Reset();
    SetActive({top, down}, true);
    TweenLocalPosition(top, Axis::X, topStartPosition.x, speed).Ease(easeShow);
    // Both slides take equally long, so only this one needs to start Hide().
    TweenLocalPosition(down, Axis::X, downStartPosition.x, speed)
        .Ease(easeShow)
        .Then(this, &Ridu2017GUIStartNewCar::Hide);
}

void Ridu2017GUIStartNewCar::Hide() {
    Ridu2017SoundManager::PlayNewCar();
    TweenLocalPosition(top, Axis::X, BeyondTheEdge(top), speed).Ease(easeHide).Delay(delay);
    TweenLocalPosition(down, Axis::X, -BeyondTheEdge(down), speed).Ease(easeHide).Delay(delay);
}

}  // namespace kerb
