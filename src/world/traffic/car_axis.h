#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace kerb {

enum class Ridu2017TrafficLineType { Line, Courve, Mountain };
/// Which of a junction piece's turning lanes: into the side road, or out of it.
enum class Ridu2017TrafficLineSideType { Normal, Left, Right };

/// One axle of a traffic car. It runs along the lane graph by itself, a whole lane at a time: straight, round
/// a quarter circle, or straight over sloping ground.
class Ridu2017TrafficCarAxis : public Component {
public:
    float speed = 1;
    Ref<Object> startPoint;
    Ref<Object> targetPoint;
    float startDistance = 0;  ///< along the first lane
    bool isLeftSite = false;

    Ridu2017TrafficLineType lineType = Ridu2017TrafficLineType::Line;
    Ridu2017TrafficLineSideType lineSideType = Ridu2017TrafficLineSideType::Normal;
    float travel = 0;    ///< along this lane
    float distance = 0;  ///< the lane's length
    Vec3 startPosition;
    Vec3 targetPosition;
    Vec3 progressPosition;

    Vec3 courvePosition;  ///< the centre of a curve
    float radius = 0;
    float courveExtraAngle = 0;  ///< turns the road's frame into the world, radians from +x toward +z
    bool isLeft = false;         ///< the curve's centre is left of its road
    bool isBigCross = false;
    bool isTwoLine = false;       ///< the road after this one has two lanes
    bool isLeftLine = false;      ///< and its backward lane follows
    bool courveTypeTwo = false;   ///< a forward lane of a four-lane road follows
    bool hardInverse = false;     ///< the usual arc did not fit this lane
    std::string_view stringType;  ///< the curve case last taken, for whoever inspects the car

    /// Goes to `startDistance` along the lane of `startPoint`, which is driven straight whatever its road.
    void Begin();
    /// Goes on to the lane that follows. At a dead end `startPoint` becomes empty.
    void Next();
    /// The last point of the lane that `point` belongs to.
    Ref<Object> GetLastPoint(Ref<Object> point) const;

private:
    /// The quarter circle of a curved lane, in quarter turns from the road's +x toward its +z.
    struct Arc {
        float from = 1;
        float to = 0;
    };

    void OnStart() override;
    void OnStep() override;

    void EnterLane(Ref<Object> firstPoint);
    void ReadCurve(const Object& road, const Object& centre, const Object* nextLane);
    void ReadJunction(const Object& road, int lastTurningLane);
    void CircleAround(Vec3 centre);
    Arc ChooseArc();
    Arc ChooseBend();
    Vec3 OnCircle(float quarters) const;
    void MoveTo(float fraction);

    Arc arc;
};

}  // namespace kerb
