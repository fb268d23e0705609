/*
 * Builds scenery cars once and hands out references to the same meshes afterwards. Twelve tinted
 * cars cycle through three designs, with one material per design, while the covered car is a cloth
 * lofted over a simple profile. Function-local statics hold the results, so the first call to each
 * accessor pays for the building, and the references stay valid until the program exits.
 */
#include "content/models/vehicles/parked_cars.h"

#include "content/models/vehicles/coachwork/lamp_glow.h"
#include "content/models/vehicles/street_designs.h"

namespace kerb {
namespace {

// An entry's position decides its design, as shapes repeat every three. The repeated 0xF3F5F8, at
// 5 and 9, falls on an estate and a saloon.
constexpr uint32_t kColours[kParkedCarVariants] = {0xC3CAD3, 0xF2B233, 0x39424F, 0xB8322D,
                                                   0x56B7E6, 0xF3F5F8, 0x2C4A86, 0x7CC254,
                                                   0x8A5A3C, 0xF3F5F8, 0xE86F92, 0x2F7F77};

std::vector<MeshBuilder> BuildParkedCars() {
    const VehicleDesign designs[] = {SaloonDesign(kWhite), HatchbackDesign(kWhite), EstateDesign(kWhite)};
    std::vector<MaterialPtr> materials;
    for (const VehicleDesign& design : designs) {
        materials.push_back(MakeBodyMaterial(design, 256));
        materials.back()->nightEmission = kBlack;  // Their lamps are off.
    }
    std::vector<MeshBuilder> cars;
    for (const uint32_t colour : kColours) {
        // Uses the number of cars built so far, so it must precede push_back: car 4 gets 4 % 3 =
        // 1, the hatchback.
        const size_t shape = cars.size() % std::size(designs);
        Coachwork coach(designs[shape], BodyDetail::Far, materials[shape], Rgb(colour));
        coach.AddLenses(BodyView::Rear, coach.design.lamps.tail, LiveryCell::TailLens, kUnlitLens);
        coach.AddFixedWheels();
        cars.push_back(coach.Assemble());
    }
    return cars;
}

MeshBuilder BuildCoveredCar() {
    constexpr Color kCloth = Rgb(0xC9262C);
    constexpr int kRibs = 28;
    constexpr float kHem = 0.45f;
    const Outline height{{-3.5f, 1.1f}, {-3.2f, 1.5f}, {-2.5f, 1.68f}, {-1.4f, 2.25f},
                         {0.4f, 2.28f}, {1.7f, 1.62f}, {3.1f, 1.35f},  {3.5f, 0.95f}};
    const Outline halfWidth{{-3.5f, 1.0f}, {-3.2f, 1.42f}, {-2, 1.56f},
                            {2, 1.56f},    {3.1f, 1.4f},   {3.5f, 0.9f}};
    std::vector<Polyline> ribs;
    for (int i = 0; i <= kRibs; ++i) {
        const float z = Lerp(-3.5f, 3.5f, static_cast<float>(i) / kRibs);
        const float top = CurveAt(height, z);
        const float x = CurveAt(halfWidth, z);
        // Keeps the shoulder 0.16 under the top where the cloth dips. At the nose a top of 0.95
        // gives 0.79, and the point 0.3 lower still clears the hem at 0.45.
        const float shoulder = std::min(1.4f, top - 0.16f);
        // Alternate ribs push the hem out and in to make folds; with an even kRibs both ends flare
        // outwards.
        const float fold = i % 2 == 0 ? 0.07f : -0.05f;
        Outline rib{{x + fold, kHem},
                    {x, shoulder - 0.3f},
                    {x * 0.94f, shoulder},
                    {x * 0.68f, top - 0.07f},
                    {x * 0.3f, top}};
        // Adds the left half from roof to hem. The size is read once, before the list grows, so
        // five points become ten.
        for (size_t k = rib.size(); k-- > 0;) rib.push_back(rib[k] * Vec2{-1, 1});
        ribs.push_back(AcrossZ(rib, {0, 0, z}));
    }
    MeshBuilder car(SatinMaterial());
    car.Gradient(kCloth.Shaded(0.65f), kHem, kCloth, 1.4f).Crease(70).Loft(ribs);
    car.Paint(Rgb(0x232529)).Mirrored([&] {
        for (const float z : {-2.1f, 2.1f}) car.Cylinder({1, 0.55f, z}, {1.42f, 0.55f, z}, 0.55f);
    });
    return car;
}

}  // namespace

const MeshBuilder& ParkedCar(int variant) {
    static const std::vector<MeshBuilder> cars = BuildParkedCars();
    // The cast keeps a negative variant in range, though not counted from the end: -1 gives 3, not
    // 11.
    return cars[static_cast<unsigned>(variant) % cars.size()];
}

const MeshBuilder& CoveredCar() {
    static const MeshBuilder car = BuildCoveredCar();
    return car;
}

}  // namespace kerb
