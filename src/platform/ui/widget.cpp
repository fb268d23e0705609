/*
 * Lays widgets out against their parents and passes images and text to a pen. An object's local
 * position is the anchor point, found in the parent's rectangle, plus the anchored position.
 * Place() and SetSize() note the old rectangle before they change anything, then MoveChildren()
 * carries the difference down the tree. The tweens at the end use the same setters or write a
 * graphic's fields directly.
 */
#include "platform/ui/widget.h"

#include "platform/ui/pen.h"

namespace kerb {

Placement Placement::Pivoted(Vec2 newPivot) const {
    // Holds for stretched anchors too, since AnchorPoint() shifts with the pivot by the stretched
    // part. From the centre to the bottom left, a size of 100 by 40 moves the position by (-50,
    // -20).
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
}

Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

Placement Centered(Vec2 offset, Vec2 size) { return At(Anchor::kCenter, offset, size); }

Placement Stretched(Vec2 margin) { return {{0, 0}, {1, 1}, Anchor::kCenter, {0, 0}, -2.0f * margin}; }

Placement Across(Vec2 anchor, float offsetY, float height, float margin) {
    return {{0, anchor.y}, {1, anchor.y}, {0.5f, anchor.y}, {0, offsetY}, {-2 * margin, height}};
}

void Widget::Place(const Placement& placement) {
    const Rect before = LocalRect();
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    pivot = placement.pivot;
    size = placement.size;
    // Comes after the anchors and the pivot, because AnchorPoint() reads them.
    SetAnchoredPosition(placement.position);
    MoveChildren(before);
}

Vec2 Widget::AnchoredPosition() const { return Vec2(object->LocalPosition()) - AnchorPoint(ParentRect()); }

void Widget::SetAnchoredPosition(Vec2 position) {
    object->SetLocalPosition(Vec3(AnchorPoint(ParentRect()) + position, 0));
}

void Widget::SetSize(Vec2 newSize) {
    const Rect before = LocalRect();
    size = newSize;
    MoveChildren(before);
}

// With equal anchors the parent adds nothing to the size, so the walk up the tree is spared.
Rect Widget::LocalRect() const { return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    Bounds box;
    for (const Vec2 corner :
         {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTopLeft, Anchor::kTopRight}) {
        box.Include(object->ToWorld(Vec3(Vec2(local.x, local.y) + corner * local.Size(), 0)));
    }
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

bool Widget::Covers(Vec2 pixel) const {
    const Mat4& world = object->WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A widget scaled to almost nothing has no usable inverse, so it covers no pixel.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    return LocalRect().Contains(glm::inverse(axes) * (pixel - Vec2(world[3])));
}

Rect Widget::ParentRect() const {
    const Ref<Object> parent = object->Parent();
    const Ref<Widget> widget = parent ? parent->Get<Widget>() : nullptr;
    return widget ? widget->LocalRect() : Rect{};
}

Vec2 Widget::AnchorPoint(Rect parent) const {
    // In a parent 200 wide with its pivot at the centre, anchors 0 and 1 with a pivot of 0.5 give
    // -100 + 200 * 0.5 = 0.
    return Vec2(parent.x, parent.y) + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect Widget::RectWithin(Rect parent) const {
    const Vec2 whole = size + parent.Size() * (anchorMax - anchorMin);
    return {-pivot.x * whole.x, -pivot.y * whole.y, whole.x, whole.y};
}

/// The object's position is the one truth, so children are moved by as much as their anchors have.
void Widget::MoveChildren(Rect before) const {
    const Rect now = LocalRect();
    if (now == before) return;
    for (const Ref<Object>& child : object->Children()) {
        const Ref<Widget> widget = child->Get<Widget>();
        if (!widget) continue;
        const Vec2 shift = widget->AnchorPoint(now) - widget->AnchorPoint(before);
        child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
        // The child's own fields have not changed, so its old rectangle follows from the parent's
        // old one. The descent ends where a rectangle stays the same, as it does for a child with
        // equal anchors.
        widget->MoveChildren(widget->RectWithin(before));
    }
}

void Image::Draw(Pen& pen) const {
    if (fill <= 0) return;
    const Rect area = LocalRect();
    pen.Fill(area, fillMode, fill);
    if (texture) {
        pen.Picture(area, texture, uv);
    } else {
        pen.Plate(area, plate);
    }
}

void Text::Draw(Pen& pen) const { pen.Letters(LocalRect(), text, look); }

TweenSetup TweenAnchoredPosition(Ref<Widget> target, Vec2 to, float seconds) {
    return TweenProperty(
        target, [=] { return target->AnchoredPosition(); }, [=](Vec2 at) { target->SetAnchoredPosition(at); },
        to, seconds);
}

TweenSetup TweenSize(Ref<Widget> target, Vec2 to, float seconds) {
    return TweenProperty(
        target, [=] { return target->Size(); }, [=](Vec2 size) { target->SetSize(size); }, to, seconds);
}

TweenSetup TweenColor(Ref<Graphic> target, Color to, float seconds) {
    return StartTween(target, seconds, [=]() -> TweenApply {
        // At t 1 the colour is set exactly as given, free of rounding in Lerp().
        return [=, from = target->color](float t) { target->color = t == 1 ? to : Lerp(from, to, t); };
    });
}

TweenSetup TweenAlpha(Ref<Graphic> target, float to, float seconds) {
    return TweenProperty(
        target, [=] { return target->color.a; }, [=](float alpha) { target->color.a = alpha; }, to, seconds);
}

TweenSetup TweenFade(Ref<Graphic> target, float to, float seconds) {
    return TweenProperty(
        target, [=] { return target->fade; }, [=](float alpha) { target->fade = alpha; }, to, seconds);
}

TweenSetup TweenFill(Ref<Image> target, float to, float seconds) {
    return TweenProperty(
        target, [=] { return target->fill; }, [=](float share) { target->fill = share; }, to, seconds);
}

}  // namespace kerb
