/*
 * Makes every wheel solver gather its wheels again whenever one is enabled, disabled or
 * rearranged.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/native/wheel_solver.h"

namespace kerb {

void Wheel::OnEnable() { native::WheelSolver::InvalidateAll(); }
void Wheel::OnDisable() { native::WheelSolver::InvalidateAll(); }
void Wheel::OnRearranged() { native::WheelSolver::InvalidateAll(); }

}  // namespace kerb
