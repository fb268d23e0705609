/*
 * Checks the builder that models are made with: that its solids are closed and face outwards, that
 * joined parts keep material and bone, and that colours are not clipped too early. Solids are
 * judged by the volume their triangles enclose, so a hole, a flipped face or a wrong size all show
 * up in one number. The other tests build small figures from boxes and look at each vertex.
 */
#include "content/models/kit/mesh_builder.h"

#include <gtest/gtest.h>

namespace kerb {
namespace {

/// Positive for a closed mesh that faces outwards. Also checks that its normals agree with its winding.
float VolumeOf(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin. Those facing away from it add their
    // volume and the others subtract, so for a closed mesh the sum is the volume inside, wherever
    // the mesh lies.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vec3 area = Cross(b - a.position, c - a.position);
        // Only the first corner's normal is compared. The small tolerance lets triangles without
        // area pass despite rounding.
        EXPECT_GT(Dot(area, a.normal), -1e-6f);
        volume += Dot(a.position, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Its area is 2 + 1 = 3, so each extrusion below, 2 long, has a volume of 6.
    const Outline letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline backwards(letterL.rbegin(), letterL.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](auto& b) {
             b.Box(kZero, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& b) {
             b.BevelBox(kZero, {1, 2, 3}, 0.05f);
         },
         6},
        {"upright beam",
         [](auto& b) {
             b.Beam(kZero, {0, 3, 0}, {1, 2});
         },
         6},
        {"mitred corner",
         [&](auto& b) {
             // A section of 1 by 1 along two legs of 2 gives 4, because a clean mitre cuts off as
             // much inside the bend as it adds outside.
             b.Sweep(RoundedRectOutline({1, 1}, 0.01f), {kZero, {0, 0, 2}, {2, 0, 2}});
         },
         4},
        {"slanted cylinder",
         [](auto& b) {
             // The axis is 5 long, from 3 and 4. With 32 sides the volume falls about 0.6 percent
             // short of a true cylinder, well within the 2 percent allowed.
             b.Cylinder(kZero, {0, -3, 4}, 1, 32);
         },
         5 * kPi},
        {"cone",
         [](auto& b) {
             // A third of base times height: kPi * 3 / 3.
             b.Cone(kZero, {3, 0, 0}, 1, 0, 32);
         },
         kPi},
        {"ellipsoid",
         [](auto& b) {
             // The sizes are radii: 4 / 3 * kPi * 1 * 2 * 3 = 8 * kPi.
             b.Ellipsoid(kZero, {1, 2, 3}, 48);
         },
         8 * kPi},
        {"torus", [](auto& b) { b.Torus(kZero, 2, 1, 48, 32); }, 4 * kPi * kPi},
        {"concave extrusion", [&](auto& b) { b.ExtrudeX(letterL, 0, 2); }, 6},
        {"reversed outline", [&](auto& b) { b.ExtrudeY(backwards, 0, 2); }, 6},
        {"reversed direction", [&](auto& b) { b.ExtrudeZ(letterL, 2, 0); }, 6},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        builder.Mirrored([&] {
            const auto away = builder.At({5, 7, -3}, {20, 40, 0});  // A hole would now change the volume.
            solid.add(builder);
        });
        // The mesh holds the solid and its mirror image, hence the half. If the image kept the old
        // winding, its volume would be negative and cancel the first.
        EXPECT_NEAR(VolumeOf(*builder.Build()) / 2, solid.volume, solid.volume * 0.02f);
    }
}

TEST(MeshBuilder, AppendKeepsEachVertexWithItsMaterialAndBone) {
    MeshBuilder arm(GlossyMaterial());
    arm.Bone(3).Box({9, 0, 0}, kOne);
    MeshBuilder figure;
    figure.Box(kZero, kOne).Use(GlossyMaterial()).Box(kZero, kOne).Append(arm).Box(kZero, kOne);

    const Shape shape = figure.Finish();
    EXPECT_EQ(shape.materials, (std::vector{MatteMaterial(), GlossyMaterial()}));
    // Three of the four boxes are glossy: the second, the arm and the last, since appending does
    // not change the material in use. The arm's material joins the existing section and does not
    // open a third.
    EXPECT_EQ(shape.mesh->Section(1).indexCount, 3 * shape.mesh->Section(0).indexCount);
    ASSERT_EQ(shape.mesh->skin.size(), shape.mesh->vertices.size());
    for (size_t i = 0; i < shape.mesh->skin.size(); ++i) {
        // Only the arm's box lies beyond x = 5, so the position tells which bone a vertex should
        // have.
        EXPECT_EQ(shape.mesh->skin[i].bones[0], shape.mesh->vertices[i].position.x > 5 ? 3 : 0);
    }
}

TEST(MeshBuilder, ColoursKeepTheirRangeUntilTheMeshIsFinished) {
    const struct {
        Color paint;
        float shade;
        Color tint;
        Pixel finished;
    } cases[] = {
        {Rgb(0x336699), 1, kWhite, {0x33, 0x66, 0x99, 0xFF}},
        // Lit to twice its brightness, past white, then tinted back to half: as it was painted.
        {Rgb(0xCC8844), 2, {0.5f, 0.5f, 0.5f, 1}, {0xCC, 0x88, 0x44, 0xFF}},
        {Rgb(0x808080, 0.5f), 0.5f, kWhite, {0x40, 0x40, 0x40, 0x80}},
    };
    // Clipping at white before the tint would spoil the second case: 0xCC doubled is 408, cut to
    // 255, and half of that is about 0x80. In the third, shading halves the colour but leaves the
    // alpha at 0x80.
    for (const auto& [paint, shade, tint, finished] : cases) {
        MeshBuilder part;
        part.Paint(paint).Box(kZero, kOne).Shade([shade](Vec3, Vec3) { return shade; });
        MeshBuilder whole;
        const MeshPtr mesh = whole.Append(part, tint).Build();
        // Without this the loop below would pass on an empty mesh.
        ASSERT_FALSE(mesh->vertices.empty());
        for (const Vertex& vertex : mesh->vertices) EXPECT_EQ(vertex.color.bytes, finished);
    }
}

}  // namespace
}  // namespace kerb
