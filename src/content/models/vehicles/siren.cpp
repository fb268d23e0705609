/*
 * Builds a roof bar and, apart from it, glowing lamps, each an object with its own lens and flare
 * so that it can be switched by itself.
 */
#include "content/models/vehicles/siren.h"

#include "content/models/kit/mesh_builder.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace kerb {

Ref<Object> AddSirenBar(Ref<Object> parent, Vec3 foot) {
    MeshBuilder bar(GlossyMaterial());
    bar.Paint(Rgb(0x24272D)).Box({0, 0.02f, 0}, {1.9f, 0.14f, 0.46f}, kFacesButBottom);
    bar.Paint(Rgb(0xDDE2E8)).Box({0, 0.18f, 0}, {0.6f, 0.2f, 0.38f}, kFacesButBottom);
    return bar.AddTo(parent, "Siren Bar", foot);
}

Ref<Object> AddSirenLamp(Ref<Object> parent, std::string name, Vec3 foot, Color color) {
    // The bar's base has its top at 0.02 + 0.07 = 0.09, and a lens 0.2 high centred at 0.19 starts
    // there.
    const Ref<Object> lamp = parent->AddChild(std::move(name), foot + kUp * 0.19f);
    MeshBuilder lens(GlowingMaterial());
    lens.Gradient(color.Shaded(0.7f), -0.1f, Lerp(color, kWhite, 0.25f), 0.1f)
        .Box(kZero, {0.6f, 0.2f, 0.38f}, kFacesButBottom);
    lens.AttachTo(lamp)->castsShadow = false;
    const auto halo = lamp->Add<Flare>();
    halo->color = color;
    halo->brightness = 0.6f;
    return lamp;
}

}  // namespace kerb
