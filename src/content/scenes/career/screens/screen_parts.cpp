/*
 * Builds parts that the career's screens share: rating bars, the banner slot, the place sign and
 * the spinner. Each builder hangs its part on the parent it is given and answers objects for the
 * caller to keep. Looks taken from the theme are copied before they are changed, so other users of
 * the theme are not affected.
 */
#include "content/scenes/career/screens/screen_parts.h"

#include "screens/conventions.h"
#include "screens/widgets.h"

namespace kerb {
namespace {

Ref<Object> AddRatingBar(Ref<Object> parent, const std::string& name, std::string icon, Color color,
                         const Placement& placement) {
    PlateLook look = Theme::kCard;
    look.shadow = 5;
    const Ref<Image> back = AddPlate(parent, name, placement, look);
    const Ref<Ridu2017HudCarStatBar> bar = back->object->Add<Ridu2017HudCarStatBar>();
    // The track starts at 46 and leaves 16 free on the right: a bar 180 wide gets a track of 118.
    // The caption below it has the same width.
    const float width = placement.size.x - 62;
    bar->backImage = back;
    bar->iconImage = AddBadge(back->object, std::move(icon), At(Anchor::kLeft, {7, 0}, {32, 32}), color);
    bar->iconImage->plate.shadow = 0;
    bar->progressImage = AddBar(back->object, "Track", At(Anchor::kLeft, {46, -8}, {width, 8}), color);
    bar->progressImage->fill = 0;
    AddLabel(back->object, name, At(Anchor::kLeft, {46, 8}, {width, 14}),
             Aligned(Sized(Theme::kCaption, 11), Align::Left));
    return back->object;
}

}  // namespace

Ref<Object> AddBannerSlot(Ref<Object> canvas, std::string screenName) {
    const Ref<Object> slot = AddGroup(canvas, "Banner", At(Anchor::kBottom, {0, 0}, {540, 84}));
    if (screenName.empty()) return slot;
    const Ref<Button> button = slot->Add<Button>();
    // The name is captured by value, because the click comes long after this function has
    // returned.
    button->onClick.Add(button, [screenName] { OpenPromotedGame(screenName); });
    return slot;
}

Ref<Object> AddPlaceSign(Ref<Object> canvas, std::string icon, std::string name) {
    const TextLook look{.size = 16, .font = Font::Black, .align = Align::Left, .tracking = 0.04f};
    // Measured before the name is moved into the label. The size is raised from 16 to 17.28 to
    // leave room for the tracking, which TextWidth is not told about.
    const float width = TextWidth(name, look.size * 1.08f, look.font);
    PlateLook plate = Theme::kCard;
    plate.shadow = 4;
    const Ref<Object> sign =
        AddPlate(canvas, "Sign", At(Anchor::kTopLeft, {Theme::kMargin, -14}, {width + 60, 40}).Pivoted(),
                 plate)
            ->object;
    AddBadge(sign, std::move(icon), At(Anchor::kLeft, {5, 0}, {30, 30}))->plate.shadow = 0;
    AddLabel(sign, std::move(name), At(Anchor::kLeft, {44, 0}, {width, 30}), look);
    return sign;
}

Ref<Object> AddSpinner(Ref<Object> parent, const Placement& placement) {
    PlateLook ring{.fill = kClear,
                   .radius = kRound,
                   .border = placement.size.x * 0.12f,
                   .borderColor = kWhite.WithAlpha(0.22f)};
    const Ref<Object> spinner = AddPlate(parent, "Spinner", placement.Pivoted(), ring)->object;
    ring.borderColor = Theme::kYellow;
    // The same ring in yellow, cut to 0.3 of the circle, or 108 degrees. Only this arc turns; the
    // pale ring under it stays still.
    const Ref<Image> arc = AddPlate(spinner, "Arc", Stretched(), ring);
    arc->fillMode = FillMode::Clockwise;
    arc->fill = 0.3f;
    arc->object->Add<GUIRotation>()->speed = {0, 0, -360};
    return spinner;
}

// `first` is a copy that the helper moves on after each bar, so the caller's placement stays as it
// was.
RatingBars AddRatingBars(Ref<Object> parent, Placement first, Vec2 step) {
    const auto add = [&](const char* name, const char* icon, Color color) {
        const Ref<Object> bar = AddRatingBar(parent, name, icon, color, first);
        first.position += step;
        return bar;
    };
    // A braced list is evaluated from left to right, which fixes the places: speed at `first`,
    // fuel one step on, strength two. The order must also match the fields of RatingBars, where
    // strength goes into `condition`.
    return {add("SPEED", "speed", Theme::kYellow), add("FUEL", "local_gas_station", Theme::kSky),
            add("STRENGTH", "shield", Theme::kGood)};
}

}  // namespace kerb
