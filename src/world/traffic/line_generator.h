#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

struct Mesh;

/// A piece of road, and the builders that lay its lanes while a city is made. The road runs along its own +z;
/// its lanes lie at negative x, numbered from the left, and the right-hand half of them runs forward.
///
/// A two-side piece and a big crossing are T shapes with right turns only. Their through road runs along x,
/// in front of the piece's origin, and their side road leaves backward.
class Ridu2017TrafficLineGenerator : public Component {
public:
    static constexpr float kLaneWidth = 7.5f;
    static constexpr float kDetectorScale = 3;

    bool isFourLine = false;
    float length = 0;
    Ref<Object> toConnect;      ///< the road at the forward end
    Ref<Object> prevConnect;    ///< of a two-side piece: the road at the start
    Ref<Object> centerConnect;  ///< of a two-side piece: the side road
    float resolution = 50;      ///< radians between the points of a curved lane
    bool findGround = false;    ///< points are dropped onto the ground, and cars follow it between them
    Ref<Object> helper;         ///< the centre of a curved road
    bool twoSite = false;       ///< this is a two-side piece
    bool isChecked = false;     ///< a check found all ends to match
    bool isAutoFalse = false;   ///< the last check found one that does not
    int npcCounter = 0;
    std::shared_ptr<Mesh> sphere;  ///< marks new points until play begins; optional
    Ref<Object> leftCrossLine;     ///< of a big crossing: the road that ends here
    Ref<Object> centerCrossLine;   ///< its side road
    Ref<Object> rightCrossLine;    ///< the road that goes on

    Ref<Object> GetFirstPoint(Ref<Object> lane) const;
    Ref<Object> GetLastPoint(Ref<Object> lane) const;

    /// On a pavement, in the world: level with the forward end, with the start, and with a detector.
    Vec3 GetStartPosition(bool hasFourLanes, bool isLeft) const;
    Vec3 GetTargetPosition(bool hasFourLanes, bool isLeft) const;
    Vec3 GetRoadPosition(bool hasFourLanes, bool isLeft, Ref<Object> detector) const;

    // Laying lanes

    void CreateLines();
    /// A quarter turn around `helper`, or a whole two-side piece.
    void CreateCourve();
    void CreateLinesTwoSide();
    void CreateBigCross();
    void CreateBigCrossCourve();
    void CreateBigCrossLines();
    void RemoveAll();
    void AddRenderer();
    void RemoveAllRenderer();

    // Joining roads

    /// Links the lanes to those of `toConnect`, or to all three neighbours of a two-side piece.
    void ConectLines();
    void ConectLinesTwoSide();
    /// These move the lanes' ends onto those of the linked road before this one, or after it.
    void ConectStart();
    void ConectStartCourve() { ConectStart(); }
    void ConectTarget();
    void ConectTargetCourve();

    void CheckConnect();
    void CheckConnectPosition();
    /// Whether the point lies on the one it is linked to.
    bool CheckPoinConnect(Ref<Object> point) const;

    // Street detectors

    void CreateDetectors();
    /// One detector, `along` from the start of a straight road that is `laneLength` long.
    Ref<Object> AddDetector(float along, float laneLength);
    /// Makes those too near an end stand out.
    void RemoveWrongDetector();

private:
    /// A lane's end on this road, and the end of the neighbour's lane that it should lie on.
    struct Joint {
        Ref<Object> own;
        Ref<Object> other;
    };

    void OnStart() override;

    int LaneCount() const { return isFourLine ? 4 : 2; }
    bool RunsForward(int lane) const { return lane > LaneCount() / 2; }
    Vec3 OnPavement(bool hasFourLanes, bool isLeft, Vec3 levelWith) const;

    Ref<Object> AddLane(int number, int lanes);
    Ref<Object> AddPoint(Ref<Object> lane, Vec3 position);
    /// A quarter circle in the frame of `helper`, between two angles in radians from +x toward +z.
    void AddArc(Ref<Object> lane, float centreX, float radius, float from, float to);
    Ref<Object> AddConnector(int number, Ref<Object> from, Ref<Object> to);
    void AddMarker(Ref<Object> marked) const;
    std::vector<Ref<Object>> LanesAndPoints() const;

    Ref<Object> PreviousRoad() const;
    std::vector<Joint> JointsAtStart() const;
    std::vector<Joint> JointsWith(Ref<Object> next) const;
    static void Close(const std::vector<Joint>& joints);
};

}  // namespace kerb
