// The retained interface is a tree of objects under a canvas, each with one Widget: a bare rectangle, an
// Image or a Text. A widget's object lies at its pivot, so Object::Position() is that point in pixels from
// the bottom left of the screen, LocalPosition() is in canvas units from the parent's pivot, and the ordinary
// moves and tweens work on both. Later siblings are drawn on top.
#pragma once

#include <string>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/time/tween.h"
#include "platform/ui/look.h"

namespace kerb {

/// Points of a rectangle, as fractions of it from the bottom left.
struct Anchor {
    static constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
    static constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
    static constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
};

/// Where a widget lies in its parent, in canvas units with y up.
struct Placement {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;  ///< where it differs from `anchorMin`, the widget stretches
    Vec2 pivot = Anchor::kCenter;      ///< the point of the widget that is placed, and that it scales about
    Vec2 position{0, 0};               ///< from the anchor to the pivot
    Vec2 size{0, 0};                   ///< added to the distance between the anchors

    /// The same rectangle with another pivot.
    Placement Pivoted(Vec2 newPivot = Anchor::kCenter) const;
};

/// The widget's `anchor` point lies `offset` from the same point of its parent.
Placement At(Vec2 anchor, Vec2 offset = {0, 0}, Vec2 size = {0, 0});
/// The widget's centre lies `offset` from its parent's.
Placement Centered(Vec2 offset = {0, 0}, Vec2 size = {0, 0});
/// Covers the parent but for a margin.
Placement Stretched(Vec2 margin = {0, 0});
/// As wide as the parent but for a margin, and placed in height as by At().
Placement Across(Vec2 anchor, float offsetY, float height, float margin = 0);

/// A rectangle that keeps to its anchors when its parent changes size.
class Widget : public Component {
public:
    bool blocksTouches = false;  ///< whatever its alpha; a button's widget always does
    bool clipsChildren = false;

    void Place(const Placement& placement);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// As laid out: without what stretching adds.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    /// The whole rectangle, from the pivot, before the object's scale.
    Rect LocalRect() const;
    /// The upright box around it, in pixels from the bottom left.
    Rect ScreenRect() const;
    bool Covers(Vec2 pixel) const;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint(Rect parent) const;
    Rect RectWithin(Rect parent) const;
    void MoveChildren(Rect before) const;

    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 size{0, 0};
};

/// A new child of `parent` with a widget of class `T`.
template <class T = Widget>
Ref<T> AddWidget(Ref<Object> parent, std::string name, const Placement& placement) {
    const Ref<T> widget = parent->AddChild(std::move(name))->template Add<T>();
    widget->Place(placement);
    return widget;
}

/// A widget that is seen while it is enabled.
class Graphic : public Widget {
public:
    Color color = kWhite;
    float fade = 1;              ///< a second alpha, multiplied with the colour's
    bool fadesChildren = false;  ///< everything below it takes on both alphas too

    float Opacity() const { return color.a * fade; }
    virtual void Draw(Pen& pen) const = 0;
};

/// A picture or, without a texture, a plate; either times `color`.
class Image : public Graphic {
public:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    PlateLook plate;
    FillMode fillMode = FillMode::FromLeft;
    float fill = 1;  ///< the share of it that shows

    void Draw(Pen& pen) const override;
};

/// Lines of text, centred in the height of the rectangle.
class Text : public Graphic {
public:
    std::string text;
    TextLook look;

    void Draw(Pen& pen) const override;
};

TweenSetup TweenAnchoredPosition(Ref<Widget> target, Vec2 to, float seconds);
TweenSetup TweenSize(Ref<Widget> target, Vec2 to, float seconds);
TweenSetup TweenColor(Ref<Graphic> target, Color to, float seconds);
/// The alpha of the colour.
TweenSetup TweenAlpha(Ref<Graphic> target, float to, float seconds);
/// The second alpha.
TweenSetup TweenFade(Ref<Graphic> target, float to, float seconds);
TweenSetup TweenFill(Ref<Image> target, float to, float seconds);

}  // namespace kerb
