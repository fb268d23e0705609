/*
 * Answers the questions a traffic car asks of the road graph: where to go next, whether it may go,
 * and where it is on a curve. Reservations live in the isBlock flag of the points themselves, so
 * cars see each other's claims through the points they share. CheckIsCourve() tells straight ways
 * from curves for the right of way, for UnlockCourve() and for the cars' steering.
 */
#include "world/crossings/cross_point.h"

#include "platform/core.h"

namespace kerb {
namespace {

using Point = Vadu2018TrafficCrossPoint;

bool IsReserved(const Ref<Point>& point) { return point->isBlock; }
bool IsFree(const Ref<Point>& point) { return point->isCollisionFree; }

}  // namespace

bool Point::CheckIsCourve(const Point& from, const Point& to) {
    const Vec3 way = to.object->Position() - from.object->Position();
    return way.x != 0 && way.z != 0;
}

Vec3 Point::GetCourveProgress(const Point& from, const Point& to, bool isLeft, float progress) {
    const Vec3 start = from.object->Position();
    const Vec3 end = to.object->Position();
    const float turn = isLeft ? -90 : 90;
    const Vec3 halfChord = Flat(end - start) / 2.0f;
    // The half chord turned by 90 degrees leads from the chord's middle to the circle's centre.
    // From (0, 0) to (2, 2) in x and z the half chord is (1, 1), so the centre falls on a corner
    // of that square and the radius is 2.
    const Vec3 centre = start + halfChord + Euler(0, turn, 0) * halfChord;
    // Progress 0 gives the start and 1 the end, a quarter turn on. The height doesn't blend: a
    // left curve runs at the end's height, a right one at the start's.
    return WithY(centre + Euler(0, turn * progress, 0) * (start - centre), isLeft ? end.y : start.y);
}

Ref<Point> Point::GetNextPoint() const {
    const auto free = std::ranges::find_if(nextPoints, IsFree);
    // With any way reserved, the first collision-free one in list order is taken. Otherwise the
    // choice is random among all ways, and a point without ways gives null.
    if (free != nextPoints.end() && std::ranges::any_of(nextPoints, IsReserved)) return *free;
    return nextPoints.empty() ? nullptr : Random().Pick(nextPoints);
}

bool Point::CheckAllNextPoint() const {
    // Empty entries must be ruled out first, because the tests below dereference each point they
    // look at.
    if (std::ranges::count(nextPoints, Ref<Point>()) > 0) {
        Log("Test {}  {}", object->Parent()->name, object->name);
        return false;
    }
    return std::ranges::none_of(nextPoints, IsReserved) || std::ranges::any_of(nextPoints, IsFree) ||
           GoesOnlyStraightOn();
}

void Point::BlockAllPoint() {
    // The |= keeps a reservation that is already there and leaves a collision-free point
    // unreserved.
    for (const Ref<Point>& next : nextPoints) next->isBlock |= !next->isCollisionFree;
}

void Point::UnlockAllPoint() {
    for (const Ref<Point>& next : nextPoints) next->isBlock = false;
}

void Point::UnlockCourve() {
    // Clears the flag on points reached by a curve and leaves it as it was on those straight
    // ahead.
    for (const Ref<Point>& next : nextPoints) next->isBlock &= !CheckIsCourve(*this, *next);
}

void Point::ClearNextPoint() { std::erase(nextPoints, Ref<Point>()); }

void Vadu2018PathFind::FindNext() {
    if (pathPoints.empty()) pathPoints.push_back(startPoint);
    const std::vector<Ref<Point>>& ways = pathPoints.back()->nextPoints;
    const auto next = std::ranges::find_if(ways, [this](const Ref<Point>& way) {
        // Compares z alone and takes the first match in list order. With no match the path stays
        // as it is.
        return way->object->Position().z <= targetPoint->object->Position().z;
    });
    if (next != ways.end()) pathPoints.push_back(*next);
}

}  // namespace kerb
