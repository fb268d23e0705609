#pragma once

#include "content/models/kit/mesh_builder.h"
#include "content/models/vehicles/coachwork/livery.h"

namespace kerb {

/// Builds a body from its design: the skin with its arches, bumpers, mirrors and plates, all of one material.
/// What moves or lights up (doors, lamps, wheels) is handed out in pieces, for the model to place.
class Coachwork {
public:
    /// `tint` multiplies the painted skin, so that one white livery serves cars of many colours.
    Coachwork(const VehicleDesign& bodyDesign, BodyDetail bodyDetail, MaterialPtr bodyMaterial,
              Color tint = kWhite);

    const VehicleDesign& design;
    const BodyDetail detail;
    const MaterialPtr material;
    const Bounds bounds;
    /// All but the skin. A design's fittings go here.
    MeshBuilder mesh;

    /// Sets `mesh`'s brush to a plain colour.
    MeshBuilder& Trim(Color color, Sheen sheen = Sheen::Satin);
    MeshBuilder& PaintedTrim() { return Trim(design.paint * skinTint, Sheen::Paint); }
    /// The point of the uncut skin that is seen at `at`; on the ground or the middle plane if there is none.
    Vec3 On(BodyView view, Vec2 at) const;

    /// A right-hand lens that lies `lift` above the skin at one end.
    MeshBuilder BuildLens(BodyView end, const Lens& lens, LiveryCell cell, Color color,
                          float lift = kLensLift) const;
    /// The middle of that lens.
    Vec3 LensCenter(BodyView end, const Lens& lens) const;
    /// Makes a pair of lenses part of the body.
    void AddLenses(BodyView end, const Lens& lens, LiveryCell cell, Color color = kWhite);
    /// Takes a piece out of the skin, and returns it with an inner side.
    MeshBuilder CutPanel(const Stencil& stencil, Color lining);
    /// Removes the top of the lower body where it runs on beneath the cabin, within this plan.
    void OpenDeck(const Outline& plan);
    /// Gives the hulls and the wheel arches an inner side, to be seen through an open door.
    void AddLining(Color color);
    /// Wheels that never turn, as part of the body.
    void AddFixedWheels();

    /// The skin and all that was added.
    MeshBuilder Assemble() const;

    static constexpr float kLensLift = 0.014f;

private:
    void AddArch(float axle);
    void AddBumper(BodyView end);
    void AddMirrors();
    void AddPlates();
    void AddPainted(MeshBuilder& target, const BodySkin& piece) const;

    Color skinTint;
    BodySkin whole;
    BodySkin skin;
};

/// The soft dark patch on the ground beneath a vehicle.
MeshBuilder BuildGroundShadow(const Bounds& body);
/// Adds that patch as a child named "Shadow".
void AddGroundShadow(Ref<Object> parent, const Shape& shadow);
/// `material` as it looks when a lamp shines through it.
MaterialPtr MakeLitLensMaterial(const MaterialPtr& material);
/// `right` on the side given by the sign of `side`.
MeshBuilder OnSide(const MeshBuilder& right, float side);

}  // namespace kerb
