// The parts that screens are laid out from.
//
//     const Ref<Object> card = AddCard(NewCanvas("Hello", CanvasOrder::kDialog), "Card", Centered({}, {360,
//     200})); AddLabel(card, "Hello", At(Anchor::kTop, {0, -24}, {320, 40}), Theme::kTitle); AddButton(card,
//     "Close", At(Anchor::kBottom, {0, 24}, {200, 52}), {.caption = "OK"})->onClick.Add(...);
//
// Fading a plate, a card, a picture or a button fades all that is on it.
#pragma once

#include "content/ui/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace kerb {

/// An unseen rectangle that holds others.
Ref<Object> AddGroup(Ref<Object> parent, std::string name, const Placement& placement = Stretched());
Ref<Image> AddPlate(Ref<Object> parent, std::string name, const Placement& placement, const PlateLook& look);
Ref<Object> AddCard(Ref<Object> parent, std::string name, const Placement& placement);
/// Covers its parent and keeps touches from what is behind, also when faded out.
Ref<Image> AddVeil(Ref<Object> parent, Color color = Theme::kInk.WithAlpha(0.7f));
Ref<Image> AddPicture(Ref<Object> parent, std::string name, const Placement& placement, TexturePtr texture);

Ref<Text> AddLabel(Ref<Object> parent, std::string text, const Placement& placement,
                   const TextLook& look = Theme::kHeading, Color color = Theme::kPaper);
/// A Material Icons symbol, as large as the placement is high.
Ref<Text> AddIcon(Ref<Object> parent, std::string icon, const Placement& placement,
                  Color color = Theme::kPaper);
/// An ink symbol on a disc.
Ref<Image> AddBadge(Ref<Object> parent, std::string icon, const Placement& placement,
                    Color color = Theme::kYellow);

enum class ButtonKind {
    Main,   ///< yellow: the one main action of a screen
    Plain,  ///< grey
    Good,   ///< green: an offer
    Glass   ///< round and see-through, over the world
};

/// A caption, a symbol, both or neither.
struct ButtonFace {
    ButtonKind kind = ButtonKind::Main;
    std::string caption = {};
    std::string icon = {};
};

/// Its pivot is its centre whatever the placement's, and its caption is the child "Caption".
Ref<Button> AddButton(Ref<Object> parent, std::string name, const Placement& placement,
                      const ButtonFace& face);

/// A track with a bar in it. Returns the bar, whose `fill` is the value.
Ref<Image> AddBar(Ref<Object> parent, std::string name, const Placement& placement,
                  Color color = Theme::kYellow);
/// The pill in the top right corner that shows the wallet; its Text is the child "Amount".
Ref<Object> AddWalletLabel(Ref<Object> parent);
/// A taxi's chequered band, two squares high.
Ref<Image> AddChequers(Ref<Object> parent, const Placement& placement, Color color = Theme::kYellow);

/// Wraps a widget that pivots on its centre in a holder, which shows it as laid out at a scale of `scale`.
Ref<Object> LaidOutForScale(Ref<Object> content, float scale);

}  // namespace kerb
