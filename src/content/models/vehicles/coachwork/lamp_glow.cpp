/*
 * Makes lamps look lit by laying a second, glowing lens over the painted one and setting a flare
 * in front of it. BuildLitLens prepares the parts and AddTo turns them into an object, while
 * AddHeadlampGlow adds flares alone.
 */
#include "content/models/vehicles/coachwork/lamp_glow.h"

#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {
namespace {

Ref<Flare> AddHalo(Ref<Object> parent, Vec3 lens, BodyView end, Color color) {
    const Vec3 outward = TowardViewer(end);
    const auto flare =
        parent->AddChild("Flare", lens + outward * 0.15f, {0, YawOf(outward), 0})->Add<Flare>();
    flare->color = color;
    flare->isDirectional = true;
    return flare;
}

}  // namespace

Ref<Object> LitLens::AddTo(Ref<Object> parent, std::string name) const {
    const Ref<Object> lamp = parent->AddChild(std::move(name));
    // The lens and halo both hang from this object, so switching it on shows them together.
    lamp->SetActive(false);
    shape.AttachTo(lamp)->castsShadow = false;
    const auto halo = AddHalo(lamp, center, end, glow);
    halo->size = 1.3f;
    halo->brightness = 0.6f;
    return lamp;
}

LitLens BuildLitLens(const Coachwork& coach, BodyView end, const Lens& lens, LiveryCell cell, Color glow,
                     float side) {
    const Color color = cell == LiveryCell::ClearLens ? glow : kWhite;
    const MeshBuilder piece = OnSide(coach.BuildLens(end, lens, cell, color, Coachwork::kLensLift * 2), side);
    return {{piece.Build(), {MakeLitLensMaterial(coach.material)}},
            coach.LensCenter(end, lens) * Vec3{side, 1, 1},
            end,
            glow};
}

void AddHeadlampGlow(Ref<Object> parent, Vec3 right) {
    for (const float side : {-1.0f, 1.0f}) {
        AddHalo(parent, right * Vec3{side, 1, 1}, BodyView::Front, kHeadlampGlow)->isNightOnly = true;
    }
}

}  // namespace kerb
