/*
 * Models small street objects, places them on the ground with a collider, and lines kerbs with
 * them. Each kind of prop has a function that draws it with its foot at y = 0 and its front at +z,
 * and a table pairs that function with a collider and a viewing distance. Prop, car and lamp post
 * shapes are built on first use and then shared by all their copies. Lamp posts also add a light,
 * which is recorded in the scenery's list of glows.
 */
#include "content/models/city/props/street_furniture.h"

#include "content/models/city/buildings/facades.h"
#include "content/models/city/buildings/shop_fronts.h"
#include "content/models/vehicles/parked_cars.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

constexpr Color kIron = Rgb(0x2C3A3E);
constexpr Color kSteel = Rgb(0x8E979E);
constexpr Color kTimber = Rgb(0xB47C48);
constexpr Color kPillarRed = Rgb(0xD2362E);
constexpr Color kLamplight = Rgb(0xFFD9A0);
constexpr float kLampSight = 240;

void ModelBench(MeshBuilder& m) {
    m.Paint(kTimber).Box({0, 0.72f, 0.05f}, {3, 0.12f, 0.75f}, kFacesButBottom);
    // The back is at -z, so the bench faces +z. The change to iron at the end of the line is for
    // the legs.
    m.Box({0, 1.25f, -0.38f}, {3, 0.55f, 0.1f}, kFacesButBottom).Paint(kIron);
    m.Mirrored([&] {
        m.Box({1.25f, 0.33f, 0}, {0.12f, 0.66f, 0.7f}, kFaceLeft | kFaceRight | kFaceFront);
        m.Box({1.25f, 0.75f, -0.48f}, {0.12f, 1.5f, 0.1f}, kFaceLeft | kFaceRight | kFaceBack);
    });
}

void ModelBin(MeshBuilder& m) {
    m.Paint(Rgb(0x2E6E52))
        .Lathe({{0.42f, 0}, {0.5f, 1.25f}}, 6)
        .Paint(kIron)
        .Lathe({{0.54f, 1.25f}, {0, 1.55f}}, 6);
}

void ModelHydrant(MeshBuilder& m) {
    m.Paint(kPillarRed).Lathe({{0.26f, 0}, {0.26f, 1}, {0, 1.3f}}, 6);
    m.Paint(Rgb(0xE8E4DA)).Box({0, 0.75f, 0}, {0.85f, 0.22f, 0.22f}, kFacesButBottom);
}

void ModelPostBox(MeshBuilder& m) {
    m.Paint(Rgb(0xF2BC2C))
        .Crease(70)
        .ExtrudeX({{-0.4f, 0.6f}, {-0.4f, 1.7f}, {0, 1.95f}, {0.4f, 1.7f}, {0.4f, 0.6f}}, -0.5f, 0.5f);
    // The foot ends at 0.6, where the box begins, and the slot lies 0.02 in front of it.
    m.Paint(kIron)
        .Box({0, 0.3f, 0}, {0.3f, 0.6f, 0.3f}, kFaceWalls)
        .Panel({0, 1.5f, 0.42f}, Vec2{0.7f, 0.12f}, kForward);
}

void ModelPlanter(MeshBuilder& m) {
    m.Paint(Rgb(0xCFC8BA)).Box({0, 0.45f, 0}, {3, 0.9f, 1.1f}, kFacesButBottom);
    Cover(m, {Surface::Leaves, kWhite}).Gradient(Rgb(0x4C9440), 1, Rgb(0xFF7C94), 1.55f);
    m.Ellipsoid({0, 1, 0}, {1.55f, 0.8f, 0.6f}, 6);
}

void ModelBollard(MeshBuilder& m) {
    m.Paint(kIron).Lathe({{0.42f, 0}, {0.3f, 0.7f}, {0.55f, 0.95f}, {0, 1.15f}}, 6);
}

void ModelPosterColumn(MeshBuilder& m) {
    m.Paint(Rgb(0x24584A)).Box({0, 1.9f, 0}, {0.35f, 3.8f, 1.6f}, kFacesButBottom);
    m.Use(ShopFrontMaterial()).Paint(kWhite);
    for (const int side : {-1, 1}) {
        // The two sides show posters 1 and 3. Only a strip of each is used, from 3% to 41% of its
        // width, to suit the narrow panel.
        Rect emblem = PosterCell(2 + side);
        emblem.x += emblem.width * 0.03f;
        emblem.width *= 0.38f;
        m.Cell(emblem).Panel({side * 0.2f, 2.4f, 0}, Vec2{1.4f, 2.2f}, kRight * static_cast<float>(side));
    }
}

void ModelPhoneBox(MeshBuilder& m) {
    m.Paint(Rgb(0x2C8CB4)).Box({0, 1.8f, 0}, {1.4f, 3.6f, 1.4f}, kFacesButBottom);
    // Both materials are set again for each side, because the pane and the lit sign above it take
    // turns.
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        m.Use(FacadeMaterial())
            .Cell(PaneCell())
            .Paint(kWhite)
            .Panel(side * 0.72f + kUp * 1.75f, Vec2{1, 2.3f}, side);
        m.Use(LampGlassMaterial()).Panel(side * 0.72f + kUp * 3.22f, Vec2{1, 0.3f}, side);
    }
}

void ModelCafeTable(MeshBuilder& m) {
    m.Paint(kWhite)
        .Lathe({{0.1f, 0}, {0.1f, 1}, {0.9f, 1.1f}, {0, 1.12f}}, 6)
        .Lathe({{0.05f, 1}, {0.05f, 3.6f}}, 3);
    // The profile goes out along the underside and back over the top, so the parasol can be seen
    // from below as well.
    m.Paint(Rgb(0xF05A48)).Crease(0).Lathe({{0, 3.6f}, {2.3f, 3.3f}, {0, 4.3f}}, 6);
    m.Paint(kTimber).Mirrored([&] {
        m.Box({1.4f, 0.35f, 0}, {0.7f, 0.7f, 0.7f}, kFacesButBottom)
            .Box({1.75f, 1, 0}, {0.1f, 0.8f, 0.7f}, kFaceLeft | kFaceRight);
    });
}

void ModelMarketStall(MeshBuilder& m) {
    constexpr std::array kProduce{Rgb(0xE8483C), Rgb(0xF8A828), Rgb(0x78BC40)};
    m.Paint(kTimber).Box({0, 0.65f, 0}, {6, 1.3f, 3}, kFacesButBottom);
    m.Mirrored([&] { m.Box({2.9f, 2.8f, 0}, {0.15f, 3, 0.15f}, kFaceWalls); });
    for (int i = 0; i < 3; ++i) {
        // The produce is 0.4 high about 1.5, so it rests on the counter at 1.3.
        Cover(m, {Surface::Leaves, kProduce[i]})
            .Tile({2.5f, 2.5f})
            .Box({(i - 1) * 1.85f, 1.5f, 0}, {1.6f, 0.4f, 2.6f}, kFacesButBottom);
    }
    m.Use(ShopFrontMaterial()).Cell(AwningCell(3)).Paint(kWhite);
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = m.At(kZero, {0, yaw, 0});
        // The same sheet is drawn in both windings, so the awning shows from above and from below.
        // The half turn supplies the other slope.
        m.Quad({3.3f, 3.6f, 2.2f}, {3.3f, 4.6f, 0}, {-3.3f, 4.6f, 0}, {-3.3f, 3.6f, 2.2f});
        m.Quad({-3.3f, 3.6f, 2.2f}, {-3.3f, 4.6f, 0}, {3.3f, 4.6f, 0}, {3.3f, 3.6f, 2.2f});
    }
}

void ModelShelter(MeshBuilder& m) {
    m.Paint(Rgb(0x2468B0)).Box({0, 4, 0}, {8, 0.3f, 2.6f}).Paint(kSteel);
    m.Mirrored([&] { m.Box({3.7f, 2, -1.1f}, {0.18f, 4, 0.18f}, kFaceWalls); });
    m.Box({4.6f, 2.4f, 0.9f}, {0.12f, 4.8f, 0.12f}, kFaceWalls);
    m.Paint(kTimber).Box({0, 0.75f, -0.7f}, {5, 0.15f, 0.7f}, kFacesButBottom);
    m.Paint(Rgb(0xA4C8D8)).Box({0, 2.1f, -1.1f}, {7.3f, 3.2f, 0.06f}, kFaceFront | kFaceBack);
    m.Use(ShopFrontMaterial())
        .Cell(PosterCell(0))
        .Paint(kWhite)
        .Panel({0, 2.4f, -1.02f}, Vec2{4.4f, 2.2f}, kForward);
    m.Use(SignMaterial({"BUS", "directions_bus", Rgb(0x2468B0)}));
    // The square plate uses only part of the sign, from 3% to 24.5% of its width.
    m.Cell({0.03f, 0.08f, 0.215f, 0.84f})
        .Box({4.6f, 5.3f, 0.9f}, {0.14f, 1.3f, 1.3f}, kFaceLeft | kFaceRight);
}

void ModelCrates(MeshBuilder& m) {
    Cover(m, {Surface::Ribbed, Rgb(0xD0A068)}).Box({-1.1f, 1, 0}, {2, 2, 2}, kFacesButBottom);
    m.Paint(Rgb(0xB88450)).Box({1.1f, 0.9f, 0.2f}, {2, 1.8f, 2}, kFacesButBottom);
    // The third crate is 1.6 high about 2.8, so it stands on the first one, which is 2 high. The
    // frame lasts only while `top` is in scope.
    const auto top = m.At({-0.7f, 2.8f, 0}, {0, 20, 0});
    m.Paint(Rgb(0xE0B880)).Box(kZero, Vec3(1.6f), kFacesButBottom);
}

void ModelBarrel(MeshBuilder& m) { m.Paint(Rgb(0x3474B4)).Lathe({{0.6f, 0}, {0.6f, 1.6f}, {0, 1.6f}}, 8); }

void ModelCone(MeshBuilder& m) {
    m.Paint(Rgb(0xFF6A24))
        .Box({0, 0.05f, 0}, {0.9f, 0.1f, 0.9f}, kFacesButBottom)
        .Lathe({{0.34f, 0.1f}, {0.23f, 0.55f}}, 7);
    // The white band is drawn last, between the two orange parts, and takes over their radii at
    // 0.55 and 0.82.
    m.Lathe({{0.16f, 0.82f}, {0.04f, 1.25f}}, 7).Paint(kWhite).Lathe({{0.23f, 0.55f}, {0.16f, 0.82f}}, 7);
}

// What is needed to draw one kind of prop and to place it. The model is a plain function, so the
// table can be a constant.
struct PropKind {
    const char* name;
    void (*model)(MeshBuilder&);
    Vec3 solid;  ///< the size of its collider
    // Moves the collider along z. The shelter uses it to make just its back wall solid, so people
    // can stand under the roof.
    float solidZ = 0;
    float sight = sight::kSmallProps;
};

/// In the order of Prop.
constexpr std::array<PropKind, 14> kProps{{
    {"Bench", ModelBench, {3, 1.5f, 0.9f}},
    {"Bin", ModelBin, {0.9f, 1.5f, 0.9f}},
    {"Hydrant", ModelHydrant, {0.5f, 1.3f, 0.5f}},
    {"Post Box", ModelPostBox, {1, 1.9f, 0.8f}},
    {"Planter", ModelPlanter, {3, 1.2f, 1.1f}},
    {"Bollard", ModelBollard, {0.7f, 1.1f, 0.7f}},
    {"Poster Column", ModelPosterColumn, {0.35f, 3.8f, 1.6f}},
    {"Phone Box", ModelPhoneBox, {1.4f, 3.6f, 1.4f}},
    {"Cafe Table", ModelCafeTable, {3.4f, 1.3f, 1.6f}, 0, sight::kFineDetail},
    {"Market Stall", ModelMarketStall, {6, 1.7f, 3}, 0, sight::kFineDetail},
    {"Shelter", ModelShelter, {7.6f, 4, 0.4f}, -1.1f, sight::kFineDetail},
    {"Crates", ModelCrates, {4.2f, 2, 2.2f}},
    {"Barrel", ModelBarrel, {1.1f, 1.6f, 1.1f}},
    {"Cone", ModelCone, {0.6f, 1.2f, 0.6f}},
}};

// The model of the mast is built around this point and the light is put at it, so moving it moves
// the lamp's housing too. The arm of the mast is drawn separately and doesn't follow.
constexpr Vec3 kMastLight{0, 11.2f, 3.6f};
constexpr Vec3 kLanternLight{0, 6.7f, 0};

Shape ModelMast() {
    MeshBuilder m;
    m.Paint(kSteel).Tube({{0, -0.3f, 0}, {0, 10.2f, 0}, {0, 11.3f, 1}, {0, 11.55f, 3}},
                         {0.22f, 0.14f, 0.12f, 0.1f}, 4, Caps::None);
    m.Box(kMastLight + kUp * 0.35f, {0.75f, 0.25f, 1.7f}, kFacesButBottom);
    // The pale panel lies exactly on the open underside of the housing, at 11.425, and faces down.
    m.Paint(Rgb(0xF4F0E0)).Panel(kMastLight + kUp * 0.225f, Vec2{0.75f, 1.7f}, -kUp);
    return m.Finish();
}

Shape ModelLantern() {
    MeshBuilder m;
    m.Paint(kIron)
        .Lathe({{0.34f, -0.3f}, {0.14f, 1.5f}, {0.1f, 6.2f}}, 4)
        .Crease(0)
        .Lathe({{0, 7.1f}, {0.66f, 7.1f}, {0.2f, 7.55f}, {0, 8}}, 4);
    m.Lathe({{0.1f, 5.9f}, {0.33f, 6.25f}}, 4);
    for (const Vec3 out : {kRight, kForward, -kRight, -kForward}) {
        // The four bars follow the corners of the glass, 0.01 outside it.
        m.Cylinder(out * 0.29f + kUp * 6.2f, out * 0.54f + kUp * 7.1f, 0.05f, 3, Caps::None);
    }
    m.Use(LampGlassMaterial()).Paint(Rgb(0xFFFAE4)).Lathe({{0.28f, 6.2f}, {0.53f, 7.1f}}, 4);
    return m.Finish();
}

}  // namespace

// Builds the shape the first time a kind is asked for and keeps it. The reference stays valid for
// the rest of the program, and copies of a prop share one mesh.
const Shape& PropShape(Prop prop) {
    static std::array<Shape, kProps.size()> made;
    const auto index = static_cast<size_t>(prop);
    if (!made[index].mesh) {
        MeshBuilder mesh;
        kProps[index].model(mesh);
        made[index] = mesh.Finish();
    }
    return made[index];
}

Ref<Object> AddProp(Scenery& scenery, Prop prop, Vec2 place, float yaw) {
    const PropKind& kind = kProps[static_cast<size_t>(prop)];
    const Ref<Object> object = scenery.props->AddChild(kind.name, scenery.OnLand(place), {0, yaw, 0});
    ShowWithin(kind.sight, PropShape(prop), object);
    // Leaving the half height at zero makes the collider start at the ground. For the shelter it
    // runs from -1.3 to -0.9 in z and from 0 to 4 in height.
    const Vec3 half{kind.solid.x / 2, 0, kind.solid.z / 2};
    const Vec3 middle = kForward * kind.solidZ;
    AddSolidBox(object, middle - half, middle + half + kUp * kind.solid.y);
    return object;
}

void AddParkedCar(Scenery& scenery, Vec2 place, float yaw, float lift) {
    static std::array<Shape, kParkedCarVariants> made;
    const int variant = scenery.dice.Index(made.size());
    // Each variant is modelled once, when the dice first choose it.
    if (!made[variant].mesh) made[variant] = ParkedCar(variant).Finish();
    const Ref<Object> car =
        scenery.props->AddChild("Parked Car", scenery.OnLand(place) + kUp * lift, {0, yaw, 0});
    ShowWithin(sight::kSmallProps, made[variant], car);
    AddSolidBox(car, {-1.45f, 0, -3.4f}, {1.45f, 2, 3.4f});
}

void AddParkingBays(Scenery& scenery, Vec2 first, float yaw, int count) {
    // Width and length of one bay.
    constexpr Vec2 kBay{4.6f, 8.4f};
    constexpr float kAbovePatches = 0.09f;
    const Ref<Object> row = scenery.ground->AddChild("Parking Bays", scenery.OnLand(first), {0, yaw, 0});
    MeshBuilder lines(RoadPaintMaterial());
    for (int i = 0; i <= count; ++i) {
        // There is one more line than there are bays. The lines fall half a bay off the cars, so
        // `first` is the middle of the first bay: for three bays they are at -2.3, 2.3, 6.9 and
        // 11.5.
        lines.Panel({(i - 0.5f) * kBay.x, kAbovePatches, 0}, Vec2{0.22f, kBay.y}, kUp);
        // The count is tested first, so the closing line neither gets a car nor uses up a roll of
        // the dice.
        if (i < count && scenery.dice.Chance(0.65f))
            AddParkedCar(scenery, PlaceOf(row->ToWorld(kRight * (i * kBay.x))), yaw);
    }
    ShowWithin(sight::kSmallProps, lines.Finish(), row);
}

// Returns the object and not the light, so that the caller can add to it or switch it as a whole.
Ref<Object> AddNightLight(Ref<Object> parent, Vec3 position, float range) {
    const Ref<Object> glow = parent->AddChild("Glow", position);
    const Ref<Light> light = glow->Add<Light>(LightKind::Point);
    light->color = kLamplight;
    light->range = range;
    return glow;
}

void AddLampPost(Scenery& scenery, LampPost kind, Vec2 place, float yaw) {
    static const Shape mast = ModelMast();
    static const Shape lantern = ModelLantern();
    const bool isMast = kind == LampPost::Mast;
    const Ref<Object> post = scenery.lamps->AddChild("Lamp Post", scenery.OnLand(place), {0, yaw, 0});
    ShowWithin(kLampSight, isMast ? mast : lantern, post);
    AddSolidBox(post, {-0.2f, 0, -0.2f}, {0.2f, 6, 0.2f});

    // The flare is added to the same object as the light, so switching the glow switches both.
    // Only the glow goes on the list, which leaves the post itself out of it.
    const Ref<Object> glow = AddNightLight(post, isMast ? kMastLight : kLanternLight, isMast ? 28 : 24);
    const Ref<Flare> flare = glow->Add<Flare>();
    flare->color = kLamplight;
    flare->size = 4;
    flare->isNightOnly = true;
    scenery.lampGlows.push_back(glow);
}

void AddBunting(Scenery& scenery, Vec2 from, Vec2 to) {
    constexpr int kFlags = 18;
    constexpr std::array kColors{Rgb(0xF04838), Rgb(0xFFC629), Rgb(0x38A0E8), Rgb(0xFFFFFF), Rgb(0x48C070)};
    const auto hook = [&](float flag) {
        const float t = flag / kFlags;
        // The line hangs 14.5 above the ground at its ends and sags by 9 * 0.25 = 2.25 to 12.25 in
        // the middle.
        return scenery.OnLand(Lerp(from, to, t)) + kUp * (14.5f - 9 * t * (1 - t));
    };
    MeshBuilder mesh;
    Polyline cord{hook(0)};
    for (int i = 0; i < kFlags; ++i) {
        const MeshBuilder::Corner a{hook(i + 0.12f), kUp, {}};
        // A flag takes 0.76 of its share of the cord, which leaves a gap before the next. It is
        // drawn in both windings to show from both sides, with upward normals so that the two are
        // lit alike.
        const MeshBuilder::Corner b{hook(i + 0.88f), kUp, {}};
        const MeshBuilder::Corner tip{hook(i + 0.5f) - kUp * 1.3f, kUp, {}};
        mesh.Paint(kColors[i % kColors.size()]).Triangle(a, b, tip).Triangle(b, a, tip);
        // The cord needs a point only at every third flag. The number of flags must stay a
        // multiple of 3, or the cord would stop short of the far end.
        if (i % 3 == 2) cord.push_back(hook(i + 1));
    }
    mesh.Paint(kIron).Tube(cord, 0.04f, 3, Caps::None);
    // The points are already positions in the scenery, so the object is given none of its own.
    ShowWithin(sight::kFineDetail, mesh.Finish(), scenery.details->AddChild("Bunting"));
}

void DressKerb(Scenery& scenery, Vec2 from, Vec2 to, const KerbDressing& dressing,
               const std::vector<Rect>& keepClear) {
    constexpr float kEndRoom = 17;  // For the crossing and its signal.
    constexpr float kLampSpacing = 40;
    const float length = Distance(from, to) - 2 * kEndRoom;
    // Kerbs shorter than 44 stay bare. This also catches two equal ends, for which the heading
    // couldn't be normalised.
    if (length < 10) return;
    const Vec2 heading = glm::normalize(to - from);
    // This is the right-hand side of the heading: (0, 1) gives (1, 0). Things stand 1.1 to that
    // side and face the other way, so the road has to be on the left from `from` to `to`.
    const Vec2 inward{heading.y, -heading.x};
    const float yaw = YawOf({-inward.x, 0, -inward.y});

    // Between two lamps stand a tree, a prop and another tree.
    const int slots = 4 * std::max(1, static_cast<int>(std::round(length / kLampSpacing)));
    for (int slot = 0; slot <= slots; ++slot) {
        const Vec2 place = from + heading * (kEndRoom + length * slot / slots) + inward * 1.1f;
        // A blocked slot is left empty and the others keep their places, so the lamps stay evenly
        // spaced.
        if (IsWithinAny(keepClear, place, kPavementWidth)) continue;
        if (slot % 4 == 0) {
            AddLampPost(scenery, dressing.lamp, place, yaw);
        } else if (slot % 2 == 1 && dressing.tree) {
            AddTree(scenery, *dressing.tree, place);
        } else if (!dressing.props.empty() && scenery.dice.Chance(0.8f)) {
            AddProp(scenery, scenery.dice.Pick(dressing.props), place, yaw);
        }
    }
}

}  // namespace kerb
