/*
 * Creates root canvases and keeps them scaled to the screen. NewCanvas() lists each root; Roots()
 * hands out a sorted copy, and FitAllToScreen() refits them after the screen has changed.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"

namespace kerb {
namespace {

std::vector<Ref<Canvas>> roots;

}  // namespace

float Canvas::Scale() {
    // A screen of 1920 by 1200 gives 2 and 2.22; the smaller makes the canvas 960 by 600 units.
    const Vec2 fits = Screen::Size() / kReferenceSize;
    return std::min(fits.x, fits.y);
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::erase(roots, nullptr);
    std::vector<Ref<Canvas>> sorted = roots;
    // Stable, so canvases of equal order stay in the order they were made.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return sorted;
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : roots) {
        if (canvas) canvas->FitToScreen();
    }
}

void Canvas::FitToScreen() {
    const Vec3 middle(Screen::Size() / 2.0f, 0);
    // The middle stands for the size: if it has not moved, neither scale nor size needs setting.
    if (object->Position() == middle) return;
    object->SetPosition(middle);
    object->SetLocalScale(Vec3(Scale()));
    object->Get<Widget>()->SetSize(Screen::Size() / Scale());
}

Ref<Object> NewCanvas(std::string name, int order, Ref<Object> parent) {
    const Ref<Object> root = parent ? parent->AddChild(std::move(name)) : NewObject(std::move(name));
    root->Add<Widget>();
    const Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->order = order;
    canvas->FitToScreen();
    roots.push_back(canvas);
    return root;
}

}  // namespace kerb
