/*
 * Links the lanes of road tiles by the distance between their ends, and runs an axis along the
 * result. The road clears old links, lets every tile search its surroundings, and then starts the
 * axis, which moves by frames and asks the end point of each lane for the next one. A bumper holds
 * the axis by disabling it, and the towed vehicle is placed behind the axis in the late frame.
 */
#include "world/traffic/element_traffic.h"

#include "platform/core.h"

namespace kerb {
namespace {

using Point = City2021TrafficElementPoint;
using Line = City2021TrafficElementLine;
using Tile = City2021TrafficElement;

bool IsWithin(const Object& a, const Object& b, float reach) {
    return Distance(a.Position(), b.Position()) <= reach;
}

/// True if `lane` leads into any of `others`.
bool Link(const Line& lane, const std::vector<Ref<Line>>& others) {
    bool isLinked = false;
    // The search goes on after a match, so one lane end can lead to several starts.
    for (const Ref<Line>& other : others) {
        if (!IsWithin(*lane.targetPoint, *other->startPoint,
                      City2021TrafficSettings::NEIGHBOR_POINT_MAX_DISTANCE))
            continue;
        lane.GetTargetPoint()->AddConnection(other->GetStartPoint());
        isLinked = true;
    }
    return isLinked;
}

}  // namespace

void Point::AddConnection(Ref<Point> point) {
    // The same pair of lanes may be found repeatedly, by a tile's own search and by those of its
    // neighbours.
    if (std::ranges::find(connectionPoints, point) == connectionPoints.end())
        connectionPoints.push_back(point);
}

void Point::RemoveEmptyConnections() { std::erase(connectionPoints, Ref<Point>()); }

Ref<Line> Point::GetNextLineById(int id) const {
    const bool exists = id >= 0 && id < GetConnectionsCount() && connectionPoints[id];
    return exists ? connectionPoints[id]->parentLine : nullptr;
}

Vec3 Line::GetPosition(float progress) const {
    return isCourve ? GetPositionOnCourve(progress) : GetPositionOnLine(progress);
}

Vec3 Line::GetPositionOnLine(float progress) const {
    return startPoint->Position() + (targetPoint->Position() - startPoint->Position()) * progress;
}

Vec3 Line::GetPositionOnCourve(float progress) const {
    // A reversed arc is read from its far end: with a start of 0 and a length of 90, progress 0.25
    // gives 67.5 degrees, not 22.5.
    return GetCourvePosition(startAngle + lengthAngle * (isReverse ? 1 - progress : progress), radius);
}

Vec3 Line::GetCourvePosition(float angle, float arcRadius) const {
    return {px + arcRadius * std::cos(Radians(angle)), 0, pz + arcRadius * std::sin(Radians(angle))};
}

Ref<Point> Line::GetStartPoint() const { return startPoint->Get<Point>(); }

Ref<Point> Line::GetTargetPoint() const { return targetPoint->Get<Point>(); }

// Swaps the positions, not the references, so each point keeps its role and component. The flag
// turns the arc's direction to match. Links already made are not touched.
void Line::Reverse() {
    const Vec3 start = startPoint->Position();
    startPoint->SetPosition(targetPoint->Position());
    targetPoint->SetPosition(start);
    isReverse = !isReverse;
}

std::vector<Ref<Line>> Tile::Lines() const { return object->GetAllInChildren<Line>(); }

void Tile::FindNeighbors(bool isSelect) {
    Log("Element - FindNeighbors");
    realNeighbors.clear();
    neighbors = object->Parent()->GetAllInChildren<Tile>();
    std::erase_if(neighbors, [this](const Ref<Tile>& other) {
        return other.Pointer() == this ||
               !IsWithin(*object, *other->object, City2021TrafficSettings::NEIGHBOR_MAX_DISTANCE);
    });
    for (const Ref<Line>& lane : Lines()) {
        for (const Ref<Tile>& neighbor : neighbors) {
            if (Link(*lane, neighbor->Lines())) realNeighbors.push_back(neighbor);
        }
        lane->GetStartPoint()->RemoveEmptyConnections();
        lane->GetTargetPoint()->RemoveEmptyConnections();
    }
    if (!isSelect) return;
    // Passing false ends the spread after one round; two neighbours would otherwise call each
    // other without end.
    for (const Ref<Tile>& neighbor : realNeighbors) neighbor->FindNeighbors(false);
}

void Tile::Reset() {
    Log("Element - Reset");
    neighbors.clear();
    realNeighbors.clear();
    ClearConnection();
}

void Tile::ClearConnection() {
    Log("Element - ClearConnection");
    for (const Ref<Line>& lane : Lines()) {
        lane->GetStartPoint()->ClearConnections();
        lane->GetTargetPoint()->ClearConnections();
    }
}

void Tile::ReverseLine() {
    Log("Element - ReverseLine");
    for (const Ref<Line>& lane : Lines()) lane->Reverse();
}

void City2021TrafficCarAxis::SetStartLine(Ref<Line> first) {
    line = first;
    object->SetPosition(line->GetPositionOnCourve(0));
    isActive = true;
}

void City2021TrafficCarAxis::OnFrame() {
    // Progress counts frames, not time, so a stopped clock has to be checked for here.
    if (!isActive || Time::Scale() == 0) return;
    object->SetPosition(line->GetPosition(progress));
    NextStep();
}

void City2021TrafficCarAxis::NextStep() {
    progress += speed;
    if (progress <= 1) return;
    // The overshoot carries over to the next lane: 1.004 becomes 0.004.
    progress -= 1;
    FindNextLine();
}

void City2021TrafficCarAxis::FindNextLine() {
    // Where a lane forks, the link made first is taken.
    nextLine = line->GetTargetPoint()->GetNextLineById(0);
    if (nextLine) {
        line = nextLine;
    } else {
        // NextStep has already taken 1 off, so this puts progress back at the lane's end.
        progress = 1;
        isActive = false;
    }
}

void City2021TrafficElementRoad::OnStart() {
    Connect();
    axis->SetStartLine(line);
}

void City2021TrafficElementRoad::Connect() {
    // FindNeighbors only adds connections, so old ones must be cleared first.
    Reset();
    for (const Ref<Tile>& tile : object->GetAllInChildren<Tile>()) tile->FindNeighbors(true);
}

void City2021TrafficElementRoad::Reset() {
    for (const Ref<Tile>& tile : object->GetAllInChildren<Tile>()) tile->Reset();
}

void AxisBumper::OnTriggerEnter(Collider& /*other*/) {
    ++obstacles;
    axis->SetEnabled(false);
}

// Counting keeps the axis held until the last obstacle leaves: after two entries and one exit, one
// remains.
void AxisBumper::OnTriggerExit(Collider& /*other*/) { axis->SetEnabled(--obstacles <= 0); }

void TowedByAxis::OnLateFrame() {
    // Taken at the vehicle's own height, so that it stays level.
    const Vec3 hitch = WithY(axis->Position(), object->Position().y);
    const Vec3 heading = Normalized(hitch - object->Position());
    // The vehicle is pulled straight toward the hitch: with the axis at z 10, the vehicle at z 5
    // and a length of 4, it moves to z 6.
    object->SetPose(hitch - heading * towLength, LookRotation(heading));
}

}  // namespace kerb
