/*
 * Checks triggers, collisions, casts, hinges and wheels by building small scenes, playing physics
 * steps and comparing where things end up. Contacts are gathered by a component that writes one
 * line for each callback it gets, and a test takes those lines after a change to see what that
 * change alone caused. The cast tests mostly leave out the steps, because a cast has to see a move
 * at once.
 */
#include "platform/physics/physics.h"

#include "support/play.h"

namespace kerb {
namespace {

using Lines = std::vector<std::string>;

struct ContactDiary : Component {
    // Hands over the lines and leaves the diary empty, so that the next check sees only newer
    // contacts. The last collision is kept.
    Lines Take() { return std::exchange(lines, {}); }

    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.object->name); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.object->name); }
    void OnCollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.object->name);
        last = collision;
    }

    Lines lines;
    Collision last;
};

// A box without a Rigidbody is fixed scenery; tests add a body to the returned object when it
// should move.
Ref<Object> AddBox(const std::string& name, Vec3 position, Vec3 size,
                   Collider::Response response = Collider::kSolid) {
    const Ref<Object> box = NewObject(name, position);
    box->Add<Collider>(Collider::Box{.size = size}, response);
    return box;
}

// The box is 2 thick and centred at -1, which puts its upper face at height 0.
Ref<Object> AddGround() { return AddBox("Ground", {0, -1, 0}, {4000, 2, 4000}); }

TEST(Triggers, ReportEntryAndExitButNotSwitchingOff) {
    const Ref<ContactDiary> gate = AddBox("Gate", kZero, Vec3(4), Collider::kTrigger)->Add<ContactDiary>();
    const Ref<Object> visitor = AddBox("Visitor", {10, 0, 0}, kOne, Collider::kTrigger);
    visitor->Add<Rigidbody>(Rigidbody::kKinematic);
    AddBox("Scenery", kZero, kOne);
    // Each check starts from where the one before left the visitor, so their order matters.
    const auto after = [&](const std::function<void()>& change) {
        change();
        PlaySteps(2);
        return gate->Take();
    };

    // The scenery stands inside the gate from the start but is not reported, since neither of the
    // two has a body.
    EXPECT_EQ(after([] {}), Lines{});
    // The gate reaches to x = 2. A visitor of side 1 at x = 2 spans 1.5 to 2.5 and overlaps it; at
    // x = 5 it begins at 4.5 and is out; scaled by 8 there it begins at 1 and is in again.
    EXPECT_EQ(after([&] { visitor->SetPosition({2, 0, 0}); }), Lines{"enter Visitor"});
    EXPECT_EQ(after([&] { visitor->SetActive(false); }), Lines{});
    EXPECT_EQ(after([&] { visitor->SetActive(true); }), Lines{"enter Visitor"});
    EXPECT_EQ(after([&] { visitor->SetPosition({5, 0, 0}); }), Lines{"exit Visitor"});
    EXPECT_EQ(after([&] { visitor->SetLocalScale(Vec3(8)); }), Lines{"enter Visitor"});
    EXPECT_EQ(after([&] { Copy(visitor); }), Lines{"enter Visitor(Clone)"});
    EXPECT_EQ(after([&] { Destroy(visitor); }), Lines{});
}

TEST(Triggers, MeetSleepingBodiesOnTheLayersTheyMeet) {
    Physics::SetLayersMeet(MaskOf(5), MaskOf(0), false);
    AddGround();
    const Ref<Rigidbody> crate = AddBox("Crate", {0, 1, 0}, kOne)->Add<Rigidbody>();
    ASSERT_TRUE(PlayUntil([&] { return crate->IsSleeping(); }, 5));

    // Both triggers span heights -0.5 to 2.5 around a crate that is already asleep, and have to
    // find it without its moving. They also cut into the ground, which has no body and so goes
    // unreported.
    const Ref<ContactDiary> sees = AddBox("Sees", kUp, Vec3(3), Collider::kTrigger)->Add<ContactDiary>();
    const Ref<ContactDiary> blind = AddBox("Blind", kUp, Vec3(3), Collider::kTrigger)->Add<ContactDiary>();
    blind->object->SetLayer(5);
    PlaySteps(2);
    EXPECT_EQ(sees->Take(), Lines{"enter Crate"});
    EXPECT_EQ(blind->Take(), Lines{});
}

TEST(Triggers, MeetRoundAndTurnedShapesJustWhereTheyTouch) {
    // A sphere of radius 1 meets a sphere of 1.5 at 2.5, and a cube of 2 turned by 45 degrees at about 2.4.
    struct Case {
        Collider::Shape visitor;
        float x;
        bool meets;
    };
    // Turned by 45 degrees, the cube points an edge at the sphere, half a diagonal or 1.414 from
    // its centre, so contact ends at 2.414. In the last case the sphere's centre lies inside the
    // cube.
    const Case cases[]{{Collider::Sphere{.radius = 1.5f}, 2.45f, true},
                       {Collider::Sphere{.radius = 1.5f}, 2.55f, false},
                       {Collider::Box{.size = Vec3(2)}, 2.35f, true},
                       {Collider::Box{.size = Vec3(2)}, 2.45f, false},
                       {Collider::Box{.size = Vec3(2)}, 0.5f, true}};
    const Ref<Object> gate = NewObject("Gate");
    gate->Add<Collider>(Collider::Sphere{.radius = 1}, Collider::kTrigger);
    const Ref<ContactDiary> diary = gate->Add<ContactDiary>();
    for (const Case& test : cases) {
        const Ref<Object> visitor = NewObject("Visitor", {test.x, 0, 0}, {0, 45, 0});
        visitor->Add<Collider>(test.visitor, Collider::kTrigger);
        visitor->Add<Rigidbody>(Rigidbody::kKinematic);
        PlaySteps(2);
        EXPECT_EQ(diary->Take() == Lines{"enter Visitor"}, test.meets) << "at " << test.x;
        // Destroying a visitor writes no exit line, and the step lets it go before the next one
        // arrives.
        Destroy(visitor);
        PlaySteps(1);
    }
}

TEST(Collisions, ReachTheColliderAndItsBodyWithTheSpeedFromBefore) {
    AddBox("Wall", {0, 0, 30}, {50, 50, 0.2f});
    const Ref<Rigidbody> body = NewObject("Cart")->Add<Rigidbody>();
    body->useGravity = false;
    const Ref<ContactDiary> whole = body->object->Add<ContactDiary>();
    // The part first lives through a step as a fixed collider of its own, so its later move under
    // the cart has to hand that collider over to the cart's body.
    const auto addPart = [&](float z) {
        const Ref<Object> part = NewObject("Part", {0, 0, z});
        part->Add<Collider>(Collider::Box{.size = Vec3(2)});
        PlaySteps(1);
        part->SetParent(body->object);
        return part->Add<ContactDiary>();
    };
    const Ref<ContactDiary> tail = addPart(-2);
    const Ref<ContactDiary> nose = addPart(2);

    body->velocity = {0, 0, 50};
    Play(1);
    EXPECT_EQ(whole->Take(), Lines{"hit Wall"});
    EXPECT_EQ(nose->Take(), Lines{"hit Wall"});
    EXPECT_EQ(tail->Take(), Lines{});
    // This is the wall's velocity less the cart's, 0 - 50, taken before the impact; after it the
    // cart has all but stopped.
    EXPECT_TRUE(IsNear(nose->last.relativeVelocity, {0, 0, -50}));
    EXPECT_TRUE(IsNear(nose->last.normal, -kForward, 0.01f));
    // The wall's near face is at 30 - 0.1 = 29.9 and the nose reaches 2 + 1 = 3 ahead of the cart,
    // which leaves it at 26.9.
    EXPECT_NEAR(body->object->Position().z, 26.9f, 0.5f);
}

TEST(Collisions, PartsOfOneBodyKeepTheirOwnLayers) {
    Physics::SetLayersMeet(MaskOf(5), MaskOf(0), false);
    AddGround();
    const Ref<Object> crate = AddBox("Crate", {0, 5, 0}, kOne);
    crate->Add<Rigidbody>();
    // The leg hangs below the crate on a layer that does not meet the ground. If it took over the
    // crate's layer, it would prop the crate up above 0.5.
    const Ref<Object> ghostLeg = crate->AddChild("Leg", {0, -2, 0});
    ghostLeg->SetLayer(5);
    ghostLeg->Add<Collider>(Collider::Box{});
    Play(3);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);
}

TEST(Casts, FindTheNearestOnTheirLayersAsThingsStandNow) {
    const Ref<Object> ramp = NewObject("Ramp");
    ramp->SetLayer(13);
    ramp->SetLocalScale({10, 2, 10});
    // Above the origin the triangle is halfway between its base at height 0 and its tip at height
    // 2, so at 1, which the scale of 2 raises to 2.
    ramp->Add<Collider>(Collider::Mesh{MakeCollisionMesh({{-1, 0, -1}, {0, 2, 1}, {1, 0, -1}})});
    const Ref<Object> roof = AddBox("Roof", {0, 10, 0}, Vec3(2));
    AddBox("Cloud", {0, 20, 0}, Vec3(2), Collider::kTrigger);
    // Gives the height of the first hit straight below, or -1 for a miss.
    const auto heightFrom = [](float y, LayerMask layers, Triggers triggers = Triggers::Ignore) {
        const auto hit = Physics::Raycast({0, y, 0}, -kUp, kInfinity, layers, triggers);
        return hit ? hit->point.y : -1;
    };

    EXPECT_NEAR(heightFrom(50, kAllLayers), 11, 1e-3);
    EXPECT_NEAR(heightFrom(50, kAllLayers, Triggers::Hit), 21, 1e-3);
    EXPECT_NEAR(heightFrom(50, MaskOf(13)), 2, 1e-3);
    EXPECT_NEAR(heightFrom(10, kAllLayers), 2, 1e-3) << "a ray that starts inside a box leaves it unseen";
    // No step is played after the move: the top goes from 11 to 14, and the next cast must already
    // see it.
    roof->Translate({0, 3, 0});
    EXPECT_NEAR(heightFrom(50, kAllLayers), 14, 1e-3);
    EXPECT_FALSE(Physics::Linecast({0, 50, 0}, {0, 15, 0}));
}

TEST(Casts, SeeWhatMovedWhileOtherLayersWereCast) {
    const Ref<Object> cart = NewObject("Cart");
    const Ref<Object> plank = cart->AddChild("Plank");
    plank->SetLayer(13);
    plank->Add<Collider>(Collider::Box{.size = {2, 1, 2}});
    AddBox("Post", {20, 0, 0}, {2, 1, 2});
    const auto isHit = [](float x, int layer) {
        return Physics::Raycast({x, 50, 0}, -kUp, kInfinity, MaskOf(layer)).has_value();
    };
    PlaySteps(1);
    ASSERT_TRUE(isHit(0, 13));

    cart->SetPosition({10, 0, 0});
    // This cast on layer 0 comes between the move and the casts on layer 13, which must still
    // learn of the move.
    EXPECT_TRUE(isHit(20, 0));
    EXPECT_FALSE(isHit(0, 13)) << "the plank moves with its cart, which is on another layer";
    EXPECT_TRUE(isHit(10, 13));

    plank->SetLayer(14);
    // The same again with a change of layer waiting: the plank must leave layer 13 for good and be
    // found on 14 alone.
    EXPECT_TRUE(isHit(20, 0));
    cart->SetPosition({30, 0, 0});
    EXPECT_FALSE(isHit(30, 13));
    EXPECT_TRUE(isHit(30, 14));
    EXPECT_FALSE(isHit(10, 14));
}

TEST(Hinge, TipsABedInsideItsTruckAsTheLimitsMove) {
    AddGround();
    const Ref<Rigidbody> truck = AddBox("Truck", {0, 0.5f, 0}, {3, 1, 8})->Add<Rigidbody>();
    truck->mass = 20;
    const Ref<Object> bed = truck->object->AddChild("Bed", {0, 0.6f, 0});
    // The bed's underside is at 1.1 - 0.25 = 0.85, below the truck's top at 1, so the two overlap
    // and must not push each other apart.
    bed->Add<Collider>(Collider::Box{.size = {3, 0.5f, 4}});
    bed->Add<Rigidbody>();
    const Ref<Hinge> hinge = bed->Add<Hinge>();
    hinge->connectedBody = truck;
    hinge->anchor = {0, 0, -2};
    hinge->useLimits = true;
    hinge->limits = {-2, -50};
    Play(3);
    // Angles are read back from 0 to 360, so -2 shows as 358 and, further down, -50 as 310.
    EXPECT_NEAR(bed->Euler().x, 358, 1);

    // Moves the stop by one degree a step, 48 steps in all, so that the bed is carried up rather
    // than thrown.
    for (; hinge->limits.min > -50; --hinge->limits.min) PlaySteps(1);
    Play(1);
    EXPECT_NEAR(bed->Euler().x, 310, 1);
    EXPECT_TRUE(IsNear(bed->ToWorld(hinge->anchor), truck->object->ToWorld({0, 0.6f, -2}), 0.05f));

    Destroy(truck->object);
    PlaySteps(2);
}

// A box on four wheels, whose origin lies on the ground once it has settled. The first two wheels
// are the front ones, at z = 2.1, and Set steers those alone, so the order of the hubs matters.
struct Cart {
    Cart() {
        body->object->Add<Collider>(Collider::Box{.size = {2.8f, 1.5f, 7}, .center = {0, 1.25f, 0}});
        body->mass = 1500;
        for (const Vec2 hub : {Vec2{1.2f, 2.1f}, Vec2{-1.2f, 2.1f}, Vec2{1.2f, -2.1f}, Vec2{-1.2f, -2.1f}}) {
            wheels.push_back(body->object->AddChild("Wheel", {hub.x, 0.5f, hub.y})->Add<Wheel>());
        }
    }
    void Set(float motor, float brake, float steer = 0) const {
        for (const Ref<Wheel>& wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
        wheels[0]->steerAngle = wheels[1]->steerAngle = steer;
    }
    Vec3 Position() const { return body->object->Position(); }

    Ref<Rigidbody> body = NewObject("Cart", {0, 1, 0})->Add<Rigidbody>();
    std::vector<Ref<Wheel>> wheels;
};

TEST(Wheels, SettleAccelerateTurnAndStop) {
    AddGround();
    const Cart cart;
    ASSERT_TRUE(PlayUntil([&] { return cart.body->IsSleeping(); }, 6));
    EXPECT_TRUE(IsNear(cart.Position(), kZero, 0.02f));

    cart.Set(kInfinity, 0);
    Play(2);
    // Endless torque is held back by grip to about one g: 2 s at 9.81 give 19.62.
    EXPECT_NEAR(cart.body->velocity.z, 2 * 9.81f, 1) << "no faster than the tyres grip";
    EXPECT_NEAR(cart.Position().x, 0, 0.02f);
    // Speed over a radius of 0.5 gives radians a second: 19.62 / 0.5 = 39.24, or about 375 turns a
    // minute.
    EXPECT_NEAR(cart.wheels[3]->Rpm(), cart.body->velocity.z / 0.5f * 60 / (2 * kPi), 15);

    cart.Set(0, 0, 10);
    Play(2);
    EXPECT_GT(cart.Position().x, 8);
    EXPECT_GT(cart.body->object->Up().y, 0.99f);

    cart.Set(0, kInfinity);
    // From about 19.6, braking at one g takes 2 s, which leaves a second to spare.
    Play(3);
    EXPECT_LT(Length(cart.body->velocity), 0.05f);

    cart.Set(-500, 0);
    Play(1);
    EXPECT_LT(cart.wheels[0]->Rpm(), -10);
}

TEST(Wheels, HoldOnASlopeUntilTheBrakeIsReleased) {
    // The tilt of 8 degrees runs down towards +z, the way the cart rolls once released; the 5
    // degrees also pull it sideways while parked.
    AddGround()->SetEuler({8, 0, 5});
    const Cart cart;
    cart.Set(0, 2000);
    Play(2);
    const Vec3 parked = cart.Position();
    Play(5);
    EXPECT_TRUE(IsNear(cart.Position(), parked, 0.02f));

    cart.Set(0, 0);
    Play(3);
    EXPECT_GT(cart.Position().z, parked.z + 3);
}

}  // namespace
}  // namespace kerb
