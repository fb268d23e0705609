/*
 * Builds a person's mesh by passing one Sculpt through the functions that add the parts and then
 * finishing it, either whole or as fine arms and coarse legs alone, and prepares the rows that let
 * a garment's edge show as a step.
 */
#include "content/models/people/body/body.h"

namespace kerb::figure {
namespace {

void AddAllButHead(Sculpt& sculpt, const Look& look, Detail detail) {
    AddTorso(sculpt, look, detail);
    for (const Side side : kSides) {
        AddArm(sculpt, look, detail, side);
        AddLeg(sculpt, look, detail, side);
    }
}

}  // namespace

MeshPtr BodyMesh(const Look& look, Detail detail) {
    Sculpt sculpt;
    AddHead(sculpt, look, detail);
    AddHair(sculpt, look, detail);
    AddAllButHead(sculpt, look, detail);
    return sculpt.Finish();
}

MeshPtr HeadlessMesh(const Look& look) {
    Sculpt sculpt;
    for (const Side side : kSides) {
        AddArm(sculpt, look, Detail::Fine, side);
        AddLeg(sculpt, look, Detail::Coarse, side);
    }
    return sculpt.Finish();
}

std::vector<float> WithHem(std::vector<float> rows, float hem, Detail detail) {
    constexpr float kStep = 0.003f;
    if (detail == Detail::Coarse || hem <= rows.front() || hem >= rows.back()) return rows;
    // For rows 0.3, 0.36 and 0.42 and a hem at 0.36, the middle row gives way to 0.357 and 0.363,
    // which leaves no slivers beside the step. The first row is kept because the surface starts
    // there.
    std::erase_if(rows, [&](float row) { return row != rows.front() && std::abs(row - hem) < 3 * kStep; });
    rows.insert(rows.end(), {hem - kStep, hem + kStep});
    std::ranges::sort(rows);
    return rows;
}

}  // namespace kerb::figure
