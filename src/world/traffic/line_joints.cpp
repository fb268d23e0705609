// The builders that join a road's lanes to those of its neighbours, and check the joints.
#include "platform/core.h"
#include "world/traffic/lane.h"
#include "world/traffic/line_generator.h"

namespace kerb {
namespace {

using Road = Ridu2017TrafficLineGenerator;

// Lane ends this close count as one point, since positions converted between frames seldom match
// to the last bit.
constexpr float kWidestGap = 0.0009f;

Ref<Object> First(Ref<Object> road, int lane) { return FirstPointOf(*LaneOf(*road, lane)); }
Ref<Object> Last(Ref<Object> road, int lane) { return LastPointOf(*LaneOf(*road, lane)); }
// Climbs from the linked point to its lane and from there to its road, so the point has to be
// linked already.
Ref<Object> RoadAfter(Ref<Object> point) { return LinkedPoint(*point)->Parent()->Parent(); }
bool Coincide(const Object& a, const Object& b) { return Distance(a.Position(), b.Position()) <= kWidestGap; }

/// Leads a neighbour's lane into a lane of a junction piece. It is the neighbour that gives way.
void LeadIn(Ref<Object> road, int lane, Ref<Object> piece, int pieceLane) {
    // The neighbour's last point moves onto the piece's first, so the curves and connectors of the
    // piece keep their shape.
    Last(road, lane)->SetPosition(First(piece, pieceLane)->Position());
    LinkPoints(Last(road, lane), First(piece, pieceLane));
}

void LeadOut(Ref<Object> piece, int pieceLane, Ref<Object> road, int lane) {
    First(road, lane)->SetPosition(Last(piece, pieceLane)->Position());
    LinkPoints(Last(piece, pieceLane), First(road, lane));
}

// Takes one lane number for both neighbours; where the number changes on the way, LeadIn and
// LeadOut are called separately.
void LeadThrough(Ref<Object> from, Ref<Object> piece, int pieceLane, Ref<Object> to, int lane) {
    LeadIn(from, lane, piece, pieceLane);
    LeadOut(piece, pieceLane, to, lane);
}

}  // namespace

// With four lanes, lanes 1 and 2 pass from `toConnect` to `prevConnect` and lane 3 passes the
// other way. Lane 4 has no connector, because it is the one that turns into and out of the side
// road.
void Road::CreateLinesTwoSide() {
    if (isFourLine) {
        AddConnector(3, Last(toConnect, 1), First(prevConnect, 1));
        AddConnector(4, Last(toConnect, 2), First(prevConnect, 2));
        AddConnector(5, Last(prevConnect, 3), First(toConnect, 3));
    } else {
        AddConnector(3, Last(toConnect, 2), First(prevConnect, 2));
    }
}

// Lanes 1 and 2 of the piece are the turns at the kerb, the rest are the connectors from
// CreateLinesTwoSide, which must have run before this.
void Road::ConectLinesTwoSide() {
    const int kerbLane = isFourLine ? 4 : 1;
    LeadIn(prevConnect, kerbLane, object, 1);
    LeadOut(object, 2, toConnect, kerbLane);
    if (isFourLine) {
        LeadThrough(toConnect, object, 3, prevConnect, 1);
        LeadThrough(toConnect, object, 4, prevConnect, 2);
        LeadThrough(prevConnect, object, 5, toConnect, 3);
    } else {
        LeadThrough(toConnect, object, 3, prevConnect, 2);
    }
    // The side road may be missing; the through road is joined by then.
    if (!centerConnect) return;
    LeadOut(object, 1, centerConnect, 2);
    LeadIn(centerConnect, 1, object, 2);
}

void Road::CreateBigCrossLines() {
    for (const int lane : {1, 2}) {
        AddConnector(lane + 4, Last(rightCrossLine, lane), First(leftCrossLine, lane));
        // The connector has to exist first, as it is looked up here by its number, 5 or 6.
        LeadThrough(rightCrossLine, object, lane + 4, leftCrossLine, lane);
    }
}

// The curves come first, because the calls below look up lanes 1 to 4 of this piece. The left
// road's forward lanes 3 and 4 both turn into the side road, keeping their numbers.
void Road::CreateBigCross() {
    CreateBigCrossCourve();
    CreateBigCrossLines();
    LeadThrough(leftCrossLine, object, 1, centerCrossLine, 4);
    LeadThrough(leftCrossLine, object, 2, centerCrossLine, 3);
    // Lanes from the side road change their number on the way out: 2 becomes 3 and 1 becomes 4.
    LeadIn(centerCrossLine, 2, object, 3);
    LeadOut(object, 3, rightCrossLine, 3);
    LeadIn(centerCrossLine, 1, object, 4);
    LeadOut(object, 4, rightCrossLine, 4);
}

// Sets links but moves nothing. Backward lanes are linked from the neighbour into this road: with
// four lanes, 1 and 2 arrive from `toConnect`, while 3 and 4 lead into it.
void Road::ConectLines() {
    if (!toConnect) return;
    if (twoSite) return ConectLinesTwoSide();
    for (int lane = 1; lane <= LaneCount(); ++lane) {
        if (RunsForward(lane)) {
            LinkPoints(Last(object, lane), First(toConnect, lane));
        } else {
            LinkPoints(Last(toConnect, lane), First(object, lane));
        }
    }
}

// Lane 1 runs backward, so its last point lies at the start and leads into the road before. That
// link is made by the other road's ConectLines, which has to run first.
Ref<Object> Road::PreviousRoad() const { return RoadAfter(Last(object, 1)); }

std::vector<Road::Joint> Road::JointsAtStart() const {
    std::vector<Joint> joints;
    for (int lane = 1; lane <= LaneCount(); ++lane) {
        // A forward lane's first point holds no link back, so its partner is found through the
        // previous road and the lane number. A backward lane simply follows its own link.
        joints.push_back(RunsForward(lane) ? Joint{First(object, lane), Last(PreviousRoad(), lane)}
                                           : Joint{Last(object, lane), LinkedPoint(*Last(object, lane))});
    }
    return joints;
}

std::vector<Road::Joint> Road::JointsWith(Ref<Object> next) const {
    std::vector<Joint> joints;
    for (int lane = 1; lane <= LaneCount(); ++lane) {
        joints.push_back(RunsForward(lane) ? Joint{Last(object, lane), First(next, lane)}
                                           : Joint{First(object, lane), Last(next, lane)});
    }
    return joints;
}

void Road::Close(const std::vector<Joint>& joints) {
    for (const Joint& joint : joints) joint.own->SetPosition(joint.other->Position());
}

void Road::ConectStart() { Close(JointsAtStart()); }

void Road::ConectTarget() {
    // Found through the link of the outermost forward lane, not through `toConnect`.
    const Ref<Object> next = RoadAfter(Last(object, LaneCount()));
    Log("prevObject {}", next->name);
    Close(JointsWith(next));
}

void Road::ConectTargetCourve() {
    Close(JointsWith(toConnect));
    if (object->Find("Sphere")) return;
    // Measured after the ends have moved. Lane 1's first point is linked to its second, so on a
    // straight lane of two points this is the whole length.
    length = Distance(First(object, 1)->Position(), LinkedPoint(*First(object, 1))->Position());
}

void Road::CheckConnect() {
    const auto isOpen = [](const Joint& joint) { return !Coincide(*joint.own, *joint.other); };
    isAutoFalse =
        std::ranges::any_of(JointsAtStart(), isOpen) || std::ranges::any_of(JointsWith(toConnect), isOpen);
    // A failed check leaves an earlier `isChecked` as it was.
    if (!isAutoFalse) isChecked = true;
}

void Road::CheckConnectPosition() {
    isAutoFalse = false;
    // Runs until a number is missing instead of up to LaneCount(), so the connectors of a junction
    // piece are checked too. Just the last point of each lane is tested, where it leads out.
    for (int lane = 1; LaneOf(*object, lane); ++lane) {
        isAutoFalse = !CheckPoinConnect(Last(object, lane));
        if (isAutoFalse) return;
        Log("Line {} Test", lane);
    }
    isChecked = true;
}

bool Road::CheckPoinConnect(Ref<Object> point) const {
    const Ref<Object> next = point ? LinkedPoint(*point) : nullptr;
    if (!next) return false;
    if (Coincide(*point, *next)) return true;
    Log("{} {}", ToText(point->Position()), ToText(next->Position()));
    return false;
}

}  // namespace kerb
