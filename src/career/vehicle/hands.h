#pragma once

#include "platform/scene/object.h"

namespace kerb {

class Animator;
class VehicleControl;

/// On the driver's animated body: turns the steering wheel after the car's steering, and works it hand over
/// hand.
class hands : public Component {
public:
    float ikWeightLeft1 = 1, ikWeightRight1 = 1;
    /// Each hand's goal, which this moves, then the points prepared for it. All turn with the wheel. The hand
    /// that is carried down passes 2 to grip at 3; the hand that is carried over the top passes 4 to grip
    /// at 5.
    Ref<Object> leftIkTarget, leftIkTarget2, leftIkTarget3, leftIkTarget4, leftIkTarget5;
    Ref<Object> rightIkTarget, rightIkTarget2, rightIkTarget3, rightIkTarget4, rightIkTarget5;
    Ref<Object> hintLeft, hintRight;  ///< where the elbows point
    Ref<Object> wheel;                ///< turns about its y axis
    Ref<VehicleControl> vc;

    float steerangle = 0;  ///< the wheel's angle, degrees
    float targetSteerangle = 0;
    float rightHandAngle = 0, leftHandAngle = 0;  ///< how far each hand is bent around the rim

    /// Snaps the wheel straight.
    void ResetValue();
    void Reset();

private:
    struct Grip {
        Vec3 position;
        Quat rotation;
    };
    /// One hand. The left is the mirror image of the right.
    struct Hand {
        float side = 1;  ///< 1 right, -1 left
        const char* openParameter = "";
        Ref<Object> goal, point2, point3, point4, point5;
        Grip restGoal, rest3, rest5;

        /// Places the goal for a wheel angle, and answers the hand's bend.
        float Follow(float wheelAngle, Animator& animator) const;
        Grip Bent(const Grip& grip, float bend, Vec3 slide) const;
    };

    void OnEnable() override { Reset(); }
    void OnStart() override;
    void OnStep() override;
    void TurnWheel();

    Ref<Animator> anim;
    Hand left;
    Hand right;
    bool isFirstEnable = true;
};

}  // namespace kerb
