/*
 * Keeps a native proxy for the hinge while the component is enabled.
 */
#include "platform/physics/hinge.h"

#include "platform/physics/native/hinge_proxy.h"

namespace kerb {

void Hinge::OnEnable() { *proxy = std::make_shared<native::HingeProxy>(*this); }
void Hinge::OnDisable() { proxy->reset(); }

}  // namespace kerb
