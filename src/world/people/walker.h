#pragma once

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class Ridu2017TrafficLineGenerator;
class StartAnimation;

/// A pedestrian who walks to and fro between two points, waits for what stands in the way, and goes once the
/// player is far off. Toward `targetPosition` its local yaw is 180, and on the way back 0.
class Ridu2017NPC : public Component {
public:
    Vec3 startPosition;
    Vec3 targetPosition;
    Vec3 roadPositon;  ///< where it appears
    float direct = 1;  ///< 1 toward `targetPosition`, -1 toward `startPosition`
    float speed = 0;
    bool customAnimationIsActive = false;  ///< it is turning round
    bool isPause = false;
    bool isDeath = false;                             ///< never moves again
    Ref<Ridu2017TrafficLineGenerator> lineGenerator;  ///< the road that made it; none on a shoulder

    void SetStartPosition(Vec3 position) { startPosition = position; }
    void SetTargetPosition(Vec3 position) { targetPosition = position; }
    void SetRoadPosition(Vec3 position) { roadPositon = position; }
    void SetSettings(float length, float direction);

    void Pause();
    /// Walks on after two seconds, whatever happens meanwhile.
    Sequence Resume();
    void Death() { isDeath = true; }
    /// Called by the turning clip as it ends.
    void Turn180LeftComplete();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    bool OnMessage(const Message& message) override;

    void SetTurning(bool isTurning);
    Ref<StartAnimation> Animation() const;
};

/// A trigger ahead of a walker.
class Ridu2017NPCFrontCollider : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerb
