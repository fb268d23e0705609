#pragma once

#include "content/models/people/people.h"
#include "platform/animation/animation_clip.h"

namespace kerb::figure {

enum class Role { Client, Walker, Bystander, Tradesman, ScooterRider, Driver, CockpitDriver };

/// The scale of a role's skeleton within its root.
float SizeOf(Role role, Sex sex);

/// The states that a role can play; baked when first asked for.
AnimationSetPtr Repertoire(Role role, Sex sex);

}  // namespace kerb::figure
