/*
 * Builds the widgets that screens are composed of, each as a child of a given parent and each
 * returned for further changes. Most go through AddPlate, which draws a rounded plate and makes it
 * fade with its children, or through AddLabel, which icons share as text in a symbol font.
 * Buttons, badges, bars and the wallet are put together from these. Symbol and caption sizes are
 * worked out once, while building, so a widget should have its final size by then.
 */
#include "content/ui/widgets.h"

#include "content/art/painter.h"

namespace kerb {
namespace {

struct ButtonStyle {
    PlateLook plate;
    Color ink;
};

// `shine` is the opacity of the white border: 0.3 on the bright buttons, 0.1 on the grey one.
constexpr PlateLook Raised(Color top, Color bottom, float shine) {
    return {.fill = top,
            .fillBelow = bottom,
            .radius = 14,
            .border = 1.5f,
            .borderColor = kWhite.WithAlpha(shine),
            .shadow = 6};
}

/// In the order of ButtonKind.
constexpr ButtonStyle kButtonStyles[] = {
    {Raised(Rgb(0xFFD54F), Rgb(0xFFB914), 0.3f), Theme::kInk},
    {Raised(Rgb(0x414C61), Rgb(0x323B4C), 0.1f), Theme::kPaper},
    {Raised(Rgb(0x5CE89B), Rgb(0x2BC872), 0.3f), Theme::kInk},
    {Theme::kGlass, Theme::kPaper},
};

/// The symbol stands left of the caption, and the two are centred together.
void AddFace(Ref<Object> button, Vec2 size, const ButtonFace& face, Color ink) {
    // Without a caption the symbol stands alone in the middle, at 0.58 of the shorter side. With
    // neither, the button stays blank.
    if (face.caption.empty()) {
        if (!face.icon.empty())
            AddIcon(button, face.icon, Centered({}, Vec2(std::min(size.x, size.y) * 0.58f)), ink);
        return;
    }
    // The lettering grows with the button's height: 52 gives 19.8, and the limit of 28 is reached
    // at about 74.
    const TextLook look{.size = std::min(size.y * 0.38f, 28.0f),
                        .font = Font::Black,
                        .overflow = Overflow::Shrink,
                        .tracking = 0.03f};
    const float iconSize = face.icon.empty() ? 0 : look.size * 1.35f;
    const float iconRoom = iconSize * 1.25f;
    // The 28 leaves 14 free at either end. A 200 by 52 button with a symbol has 33.3 for the
    // symbol and its gap, and so 138.7 for the caption.
    const float widest = size.x - iconRoom - 28;
    // TextWidth is not told of the tracking, so the factor makes room for it. A caption that is
    // too long shrinks to `widest`, hence the limit.
    const float width = std::min(TextWidth(face.caption, look.size, look.font) * 1.04f, widest);

    AddLabel(button, face.caption, Centered({iconRoom / 2, 0}, {widest, size.y}), look, ink)->object->name =
        "Caption";
    // Puts the symbol's left edge as far from the middle as the caption's right edge. With
    // iconSize 26.7, iconRoom 33.3 and width 80, the symbol is centred at -43.3, and the pair
    // reaches from -56.7 to 56.7.
    if (iconSize > 0)
        AddIcon(button, face.icon, Centered({(iconSize - iconRoom - width) / 2, 0}, Vec2(iconSize)), ink);
}

}  // namespace

Ref<Object> AddGroup(Ref<Object> parent, std::string name, const Placement& placement) {
    return AddWidget(parent, std::move(name), placement)->object;
}

Ref<Image> AddPlate(Ref<Object> parent, std::string name, const Placement& placement, const PlateLook& look) {
    const Ref<Image> image = AddWidget<Image>(parent, std::move(name), placement);
    image->plate = look;
    image->fadesChildren = true;
    return image;
}

Ref<Object> AddCard(Ref<Object> parent, std::string name, const Placement& placement) {
    return AddPlate(parent, std::move(name), placement, Theme::kCard)->object;
}

Ref<Image> AddVeil(Ref<Object> parent, Color color) {
    const Ref<Image> veil = AddPlate(parent, "Veil", Stretched(), {.fill = color});
    veil->blocksTouches = true;
    return veil;
}

Ref<Image> AddPicture(Ref<Object> parent, std::string name, const Placement& placement, TexturePtr texture) {
    const Ref<Image> image = AddPlate(parent, std::move(name), placement, {.fill = kClear});
    image->texture = std::move(texture);
    return image;
}

Ref<Text> AddLabel(Ref<Object> parent, std::string text, const Placement& placement, const TextLook& look,
                   Color color) {
    const Ref<Text> label = AddWidget<Text>(parent, "Label", placement);
    label->text = std::move(text);
    label->look = look;
    label->color = color;
    return label;
}

Ref<Text> AddIcon(Ref<Object> parent, std::string icon, const Placement& placement, Color color) {
    const Ref<Text> symbol = AddLabel(parent, std::move(icon), placement, {.font = Font::Icons}, color);
    symbol->object->name = "Icon";
    // Measured after the widget has been placed, so a placement that stretches with its parent
    // works too.
    symbol->look.size = symbol->LocalRect().height;
    return symbol;
}

Ref<Image> AddBadge(Ref<Object> parent, std::string icon, const Placement& placement, Color color) {
    const Ref<Image> disc = AddPlate(parent, "Badge", placement.Pivoted(),
                                     {.fill = Lerp(color, kWhite, 0.15f),
                                      .fillBelow = color.Shaded(0.94f),
                                      .radius = kRound,
                                      .shadow = 6});
    // The symbol's size comes from the placement, not from the finished rectangle: a disc of 30
    // gets a symbol of 18.
    AddIcon(disc->object, std::move(icon), Centered({}, placement.size * 0.6f), Theme::kInk);
    return disc;
}

Ref<Button> AddButton(Ref<Object> parent, std::string name, const Placement& placement,
                      const ButtonFace& face) {
    // The kind is the index, unchecked, so a new ButtonKind needs its row in kButtonStyles at the
    // same position.
    const ButtonStyle& style = kButtonStyles[static_cast<int>(face.kind)];
    const Ref<Image> plate = AddPlate(parent, std::move(name), placement.Pivoted(), style.plate);
    AddFace(plate->object, plate->LocalRect().Size(), face, style.ink);
    const Ref<Button> button = plate->object->Add<Button>();
    if (face.kind == ButtonKind::Glass) button->pressedTint = Theme::kYellow;  // It is too dark to darken.
    return button;
}

Ref<Image> AddBar(Ref<Object> parent, std::string name, const Placement& placement, Color color) {
    const Ref<Image> track =
        AddPlate(parent, std::move(name), placement, {.fill = kWhite.WithAlpha(0.14f), .radius = kRound});
    // The caller gets the inner plate; to move or hide the whole bar, go to its parent, the track.
    return AddPlate(track->object, "Bar", Stretched(), {.fill = color, .radius = kRound});
}

Ref<Object> AddWalletLabel(Ref<Object> parent) {
    PlateLook look = Theme::kCard;
    look.shadow = 4;
    const Ref<Object> pill =
        AddPlate(parent, "Wallet", At(Anchor::kTopRight, {-Theme::kMargin, -14}, {156, 40}), look)->object;
    // The pill casts the shadow already, so the badge gives up its own.
    AddBadge(pill, "account_balance_wallet", At(Anchor::kLeft, {5, 0}, {30, 30}), Theme::kGood)
        ->plate.shadow = 0;
    AddLabel(pill, "$ 0", At(Anchor::kRight, {-16, 0}, {98, 30}),
             Aligned(Sized(Theme::kHeading, 19), Align::Right))
        ->object->name = "Amount";
    return pill;
}

Ref<Image> AddChequers(Ref<Object> parent, const Placement& placement, Color color) {
    // Painted on the first call and shared by all bands. It is white, so that each band's colour
    // can tint it.
    static const TexturePtr squares = PaintTexture(64, 64, [](Painter& p) {
        p.Box({0, 0, 32, 32}, kWhite).Box({32, 32, 32, 32}, kWhite);
    });
    const Ref<Image> band = AddPicture(parent, "Chequers", placement, squares);
    const Rect area = band->LocalRect();
    // One repeat of the texture is two squares wide, and the count is rounded to whole squares so
    // that none is cut at the end. A band of 310 by 16 has 38.75, so 39 squares, or 19.5 repeats.
    band->uv = {0, 0, std::round(2 * area.width / area.height) / 2, 1};
    band->color = color;
    return band;
}

// The two scales cancel out: at 0.8 the holder has 0.8 and the content 1.25, so it looks unchanged
// at first, and setting the content's scale to 1 shows it at 0.8. Any scale the content had is
// overwritten, and `scale` must not be zero. Move the holder afterwards, not the content.
Ref<Object> LaidOutForScale(Ref<Object> content, float scale) {
    const Ref<Object> holder = AddGroup(content->Parent(), content->name + " holder", Centered());
    holder->SetLocalPosition(content->LocalPosition());
    holder->SetLocalScale({scale, scale, 1});
    const Ref<Widget> widget = content->Get<Widget>();
    // Taken before the move, since the size of a stretched widget depends on its parent.
    const Vec2 size = widget->LocalRect().Size();
    content->SetParent(holder, Keep::Local);
    widget->Place(Centered({}, size));
    content->SetLocalScale({1 / scale, 1 / scale, 1});
    return holder;
}

}  // namespace kerb
