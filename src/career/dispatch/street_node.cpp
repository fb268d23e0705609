/*
 * Reports a car that enters a street node, stands the client on a pavement there and gives the
 * neighbouring node in a direction. The side of entry comes from the angle between the two
 * positions on the ground, so height plays no part. An entry is reported only while carIn is
 * false, and it sets carIn, so further colliders of the same car raise no second report.
 */
#include "career/dispatch/client_grid.h"
#include "platform/core.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

using Node = Ridu2017Taxi1TrafficDetector;

/// In the node's frame. The left pavement is the same point mirrored through the node's middle.
constexpr Vec3 kRightPavement{1.6107f, -0.512f, -0.5133f};

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

}  // namespace

void Node::OnStart() {
    object->Get<Collider>()->SetTrigger(true);
    for (const Ref<MeshRenderer>& marker : object->GetAllInChildren<MeshRenderer>())
        marker->SetEnabled(false);
}

void Node::OnTriggerEnter(Collider& other) {
    const Vec3 entry = other.object->Position();
    Log("{}", ToText(entry - object->Position()));
    if (!std::exchange(carIn, true))
        clientManager->SetDetectorEnter(object, GetSide(entry, object->Position()));
}

void Node::SetClient(Ref<Object> client, Direction direction) const {
    client->SetParent(object);
    Stand(*client, direction);
    // Measured from where the client now stands, hence after the first Stand, and turned into the
    // node's frame. Only a client asked for on the right can change sides.
    const float yaw = YawOf(Inverse(object->Rotation()) * (carBody->Position() - client->Position()));
    Log("ClientLookAtCar :{}", yaw);
    if (direction == Direction::Right && yaw < 180) Stand(*client, Direction::Left);
    Log("Client Angle {}", GetAngleTo(OnGround(client->Position()), OnGround(carBody->Position())));
}

void Node::Stand(Object& client, Direction side) const {
    Log("SetClientOnPosition {}", NameOf(side));
    const bool isRight = side == Direction::Right;
    // Negating the whole point would flip its height too, so the height is put back: the left
    // pavement is at (-1.6107, -0.512, 0.5133).
    client.SetLocalPosition(isRight ? kRightPavement : WithY(-kRightPavement, kRightPavement.y));
    client.SetEuler({0, isRight ? 90 : 270, 0});
}

Ref<Object> Node::GetNextDetector(Direction direction) const {
    switch (direction) {
        // A neighbour counts only while its flag is set, even if the reference is filled.
        case Direction::Left: return left ? leftDetector : nullptr;
        case Direction::Right: return right ? rightDetector : nullptr;
        case Direction::Forward: return up ? upDetector : nullptr;
        case Direction::Back: return down ? downDetector : nullptr;
        case Direction::None: break;
    }
    return {};
}

Node::Direction Node::GetSide(Vec3 object1, Vec3 object2) {
    // The angle runs from object2 to object1: an entry point toward +x gives 0 and Left, toward +z
    // 90 and Back, toward -z 270 and Forward.
    const float angle = GetAngleTo(OnGround(object2), OnGround(object1));
    if (angle <= 45 || angle > 315) return Direction::Left;
    if (angle <= 135) return Direction::Back;
    if (angle <= 225) return Direction::Right;
    return angle <= 315 ? Direction::Forward : Direction::None;
}

float Node::GetAngleTo(Vec2 from, Vec2 to) {
    const float angle = Degrees(std::atan2(to.y - from.y, to.x - from.x));
    // atan2 gives -180 to 180, so -90 becomes 270 to suit the ranges in GetSide.
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace kerb
