#pragma once

#include "platform/scene/object.h"
#include "platform/time/ease.h"

namespace kerb {

/// Two bars that cross the screen from either side to announce a newly unlocked car.
class Ridu2017GUIStartNewCar : public Component {
public:
    float speed = 0.5f;  ///< seconds that a slide takes
    float delay = 1.2f;  ///< seconds that the bars stay
    Ease easeShow = Ease::OutQuint;
    Ease easeHide = Ease::InQuint;
    Ref<Object> top;
    Ref<Object> down;

    /// In, and out again.
    void Show();
    void Hide();
    void Reset();

private:
    void OnCreate() override;
    void OnStart() override;
    /// The local x at which `bar` is just beyond the right edge.
    float BeyondTheEdge(Ref<Object> bar) const;

    Vec3 topStartPosition = kZero;
    Vec3 downStartPosition = kZero;
};

}  // namespace kerb
