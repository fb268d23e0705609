/*
 * Builds the dressing interface along the bottom of the canvas: a hub component, a page counter
 * and five panels, each a centred row of tiles, with Back or Select buttons beside it where the
 * panel has them. The builders only create widgets, hook their clicks to the panel's own methods
 * and store them in the panel's fields. References pass from the director to the hub and are then
 * copied into the panels, so the director must be filled in first, then the hub, then the panels.
 */
#include "content/scenes/career/opening/dressing_panels.h"

#include "content/scenes/career/opening/dressing_icons.h"
#include "content/ui/widgets.h"
#include "opening/director.h"
#include "opening/garage_panel.h"
#include "opening/panels/body_panels.h"
#include "opening/panels/element_panels.h"
#include "opening/panels/panel_hub.h"

namespace kerb {
namespace {

using Element = PlayerCustomise::Element;

constexpr float kPanelHeight = 140;  ///< with room for the heading and the shadows, so that all of it hides
constexpr float kTile = 80;
constexpr float kTilePitch = 88;
constexpr float kRowY = 22;
constexpr float kBackWidth = 64;
constexpr float kSelectWidth = 150;

// Indexed by Element less one, since the slots count from 1: slot 6 reads entry 5, "Hat". A new
// slot needs its name at the matching place.
constexpr const char* kSlotNames[] = {"Top",     "Bottom", "Shoes",     "Hair",       "Beard",     "Hat",
                                      "Glasses", "Watch",  "Left hand", "Right hand", "Headphones"};

// Centres a control of any height on the tiles' middle line: a 64 high button starts at 30 and an
// 80 high tile at 22, so both have their middle at 62.
Placement InRow(float x, float width, float height = 64) {
    return At(Anchor::kBottom, {x, kRowY + (kTile - height) / 2}, {width, height});
}

// Spreads the tiles evenly about x = 0: two stand at -44 and 44, three at -88, 0 and 88. The index
// becomes a float first, because an unsigned difference could not go below zero. `count` must be
// at least 1.
Placement TilePlace(size_t index, size_t count) {
    return InRow((static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kTilePitch, kTile, kTile);
}

/// The x of a button of `width` that stands beside a row of so many tiles.
float BesideTiles(size_t count, float width) {
    // The row counts one whole pitch per tile, which leaves 4 spare beyond the last tile before
    // the gap is added. Two tiles and a width of 150 give (176 + 150) / 2 = 163 plus the gap.
    // Callers negate the result for the left side.
    return (static_cast<float>(count) * kTilePitch + width) / 2 + Theme::kGap;
}

// Puts the panel component on a new group and links it to the hub. The hub's settings are copied
// at this moment, so they must be set before the first panel is added.
template <class Panel>
Ref<Panel> AddPanel(Ref<StartSceneUI> hub, const std::string& name) {
    const Ref<Panel> panel =
        AddGroup(hub->object, name, At(Anchor::kBottom, {}, {920, kPanelHeight}))->template Add<Panel>();
    panel->_settings = hub->_settings;
    panel->_sceneUI = hub;
    return panel;
}

void AddHeading(Ref<Object> parent, const std::string& words, Vec2 offset) {
    const Ref<Object> pill =
        AddPlate(parent, "Heading", At(Anchor::kBottom, offset, {190, 26}), Theme::kGlass)->object;
    AddLabel(pill, words, Stretched(), Theme::kCaption);
}

// The heading is a child of the button, so its offset takes back the button's own distance from
// the middle and lands it over the centre of the row. `tiles` must be the count the row was laid
// out with.
template <class Panel>
Ref<Button> AddSelect(Ref<Panel> panel, size_t tiles, const std::string& heading) {
    Ref<Button> select =
        AddButton(panel->object, "Select", InRow(BesideTiles(tiles, kSelectWidth), kSelectWidth),
                  {.caption = "SELECT", .icon = "check"});
    select->onClick.Add(panel, &Panel::OnSelectPress);
    // It comes and goes with the button, which an editor hides.
    AddHeading(select->object, heading, {-BesideTiles(tiles, kSelectWidth), 80});
    return select;
}

template <class Panel>
Ref<Button> AddBack(Ref<Panel> panel, size_t tiles) {
    Ref<Button> back = AddButton(panel->object, "Back", InRow(-BesideTiles(tiles, kBackWidth), kBackWidth),
                                 {.kind = ButtonKind::Plain, .icon = "arrow_back"});
    back->onClick.Add(panel, &Panel::OnBackPress);
    return back;
}

// One plate carries two components: a Button that takes the press, and the returned
// UIAdvancedButton, which holds both backs and the images. Without an icon the inner image is
// still made, for the panel to fill.
template <class Panel>
Ref<UIAdvancedButton> AddChoice(Ref<Panel> panel, std::string name, const Placement& place,
                                void (Panel::*press)(), TexturePtr icon = nullptr) {
    // Static locals of a template exist once per panel class, so the tiles of one class share a
    // single pair of plates, made at the first call.
    static const TexturePtr normal = ChoicePlate(false);
    static const TexturePtr selected = ChoicePlate(true);
    const Ref<Image> plate = AddPicture(panel->object, std::move(name), place.Pivoted(), normal);
    plate->object->Add<Button>()->onClick.Add(panel, press);
    Ref<UIAdvancedButton> choice = plate->object->Add<UIAdvancedButton>();
    choice->_normalBack = normal;
    choice->_selectBack = selected;
    choice->_backImage = plate;
    choice->_iconImage = AddPicture(plate->object, "Icon", Stretched({7, 7}), std::move(icon));
    return choice;
}

void AddGenderPanel(Ref<StartSceneUI> hub) {
    using Panel = TaxiStartSceneUIGender;
    const Ref<Panel> panel = hub->_gender = AddPanel<Panel>(hub, "Gender panel");
    panel->_playerCustomise = hub->_scene->_playerCustomise;
    panel->_maleButton =
        AddChoice(panel, "Male", TilePlace(0, 2), &Panel::OnMalePress, DriverFaceIcon(Sex::Man, 0));
    panel->_famaleButton =
        AddChoice(panel, "Female", TilePlace(1, 2), &Panel::OnFamalePress, DriverFaceIcon(Sex::Woman, 0));
    panel->_selectButton = AddSelect(panel, 2, "YOUR DRIVER");
}

void AddSkinPanel(Ref<StartSceneUI> hub) {
    using Panel = StartSceneUISkin;
    constexpr std::array kPresses{&Panel::OnButton1Press, &Panel::OnButton2Press, &Panel::OnButton3Press,
                                  &Panel::OnButton4Press};
    const Ref<Panel> panel = hub->_skin = AddPanel<Panel>(hub, "Skin panel");
    panel->_playerCustomise = hub->_scene->_playerCustomise;
    for (size_t i = 0; i < kPresses.size(); ++i) {
        // kSkinOfButton turns the button's place into a skin number, so the order of the tiles
        // need not follow that of the skins.
        panel->_maleFaces[i] = DriverFaceIcon(Sex::Man, Panel::kSkinOfButton[i]);
        panel->_famaleFaces[i] = DriverFaceIcon(Sex::Woman, Panel::kSkinOfButton[i]);
        // The panel swaps in four of them at once, as it opens.
        Texture::PaintAhead(panel->_maleFaces[i]);
        Texture::PaintAhead(panel->_famaleFaces[i]);
        panel->skinButtons[i] =
            AddChoice(panel, "Skin " + std::to_string(i + 1), TilePlace(i, kPresses.size()), kPresses[i]);
    }
    AddBack(panel, kPresses.size());
    panel->_selectButton = AddSelect(panel, kPresses.size(), "FACE");
}

/// Fills `buttons` with those of the slots from `first` on, which `presses` open.
template <class Panel, size_t Count>
void AddSlotButtons(Ref<Panel> panel, std::array<Ref<Button>, Count>& buttons, Element first,
                    std::initializer_list<void (Panel::*)()> presses) {
    // `presses` is read without a check and needs at least Count entries. Extra ones are ignored,
    // so one list can serve a shorter array that leaves off the last slots.
    for (size_t i = 0; i < Count; ++i) {
        const auto slot = static_cast<Element>(static_cast<size_t>(first) + i);
        const char* name = kSlotNames[static_cast<int>(slot) - 1];
        buttons[i] = AddButton(panel->object, name, TilePlace(i, Count), {.kind = ButtonKind::Plain});
        buttons[i]->onClick.Add(panel, std::data(presses)[i]);
        AddPicture(buttons[i]->object, "Icon", At(Anchor::kTop, {0, -10}, {44, 44}), DressingSlotIcon(slot));
        AddLabel(buttons[i]->object, name, Across(Anchor::kBottom, 6, 16, 4), Sized(Theme::kHeading, 12));
    }
}

// Adds the controls for leafing through the pieces of a slot. They lie on the same row as the slot
// tiles, and KEEP, LOCKED and the unlock buttons share one place in it, so the panel must show
// only what applies.
void AddEditor(Ref<ElementPanel> panel, size_t tiles, const std::string& heading) {
    const Ref<StartScene> director = panel->_sceneUI->_scene;
    panel->_playerCustomise = director->_playerCustomise;
    panel->_cameraManager = director->_cameraManager;
    // These are the director's scene settings, which hold the camera places, not the interface
    // settings that AddPanel stored in _settings.
    panel->_cameraSettings = director->_settings;
    panel->_backButton = AddBack(panel, tiles);
    panel->_selectButton = AddSelect(panel, tiles, heading);

    const Ref<Object> row = panel->object;
    panel->_previousElementButton =
        AddButton(row, "Previous", InRow(-162, 80), {.kind = ButtonKind::Plain, .icon = "chevron_left"});
    panel->_previousElementButton->onClick.Add(panel, &ElementPanel::ShowPreviousOutfitElement);
    panel->_nextElementButton =
        AddButton(row, "Next", InRow(162, 80), {.kind = ButtonKind::Plain, .icon = "chevron_right"});
    panel->_nextElementButton->onClick.Add(panel, &ElementPanel::ShowNextOutfitElement);
    panel->_selectElementButton =
        AddButton(row, "Select", InRow(0, 220), {.caption = "KEEP", .icon = "check"});
    panel->_selectElementButton->onClick.Add(panel, &ElementPanel::OnSelectElement);
    panel->_lockedElementButton =
        AddButton(row, "Locked", InRow(0, 220), {ButtonKind::Plain, "LOCKED", "lock"});
    panel->_abTest = AddUnlockButtons(row, InRow(0, 220));
}

void AddOutfitPanel(Ref<StartSceneUI> hub) {
    using Panel = StartSceneUIOutfit;
    const auto presses = {&Panel::ShowElementSelectTop, &Panel::ShowElementSelectBottom,
                          &Panel::ShowElementSelectShoes, &Panel::ShowElementSelectHair,
                          &Panel::ShowElementSelectBeard};
    const auto panel = hub->_outfit = AddPanel<Panel>(hub, "Outfit panel");
    // Both rows are centred on the same spot, each by its own count, so they must not show
    // together.
    AddSlotButtons(panel, panel->maleButtons, Element::TOP, presses);
    AddSlotButtons(panel, panel->famaleButtons, Element::TOP, presses);
    // Back and Select are placed by the male row, so it must be at least as long as the other.
    AddEditor(panel, panel->maleButtons.size(), "OUTFIT");
}

void AddAccessoryPanel(Ref<StartSceneUI> hub) {
    using Panel = StartSceneUIOutfit3d;
    const auto presses = {&Panel::ShowElementSelectHat,        &Panel::ShowElementSelectGlasses,
                          &Panel::ShowElementSelectWatch,      &Panel::ShowElementSelectHandItems,
                          &Panel::ShowElementSelectHandItemsR, &Panel::ShowElementSelectHeadphoneItems};
    const auto panel = hub->_outfit3d = AddPanel<Panel>(hub, "Accessory panel");
    AddSlotButtons(panel, panel->buttons, Element::HAT, presses);
    AddEditor(panel, panel->buttons.size(), "ACCESSORIES");

    // Holds a flat and a shaded set of icons, both in button order. The flat ones are the textures
    // AddSlotButtons put on the buttons, found by the name "Icon", so that call must come first.
    const auto icons = panel->_abArray = panel->object->Add<AbTestSpriteArray>();
    icons->_sprites = {{"IconFlat"}, {"Icon3d"}};
    for (int i = 0; i < std::ssize(panel->buttons); ++i) {
        const Ref<Object> icon = panel->buttons[static_cast<size_t>(i)]->object->Find("Icon");
        icons->_sprites[0].sprites.push_back(icon->Get<Image>()->texture);
        icons->_sprites[1].sprites.push_back(
            DressingSlotIcon(static_cast<Element>(static_cast<int>(Element::HAT) + i), IconFinish::Shaded));
        const auto switcher = icon->Add<AbTestSpriteButton>();
        switcher->_idp = i;
        switcher->_array = icons;
    }
}

void AddTaxiPanel(Ref<StartSceneUI> hub) {
    using Panel = TaxiStartSceneUICarSelect;
    const Ref<Panel> panel = hub->_carSelect = AddPanel<Panel>(hub, "Taxi panel");
    const auto add = [&](const char* name, size_t index, void (Panel::*press)(), const char* icon) {
        Ref<UIAdvancedButton> button = AddChoice(panel, name, TilePlace(index, 3), press);
        // No picture was passed, so the empty image is made clear and the symbol is laid over the
        // plate as a separate child.
        button->_iconImage->color = kClear;
        AddIcon(button->object, icon, Centered({}, {44, 44}));
        return button;
    };
    panel->_previousButton = add("Previous", 0, &Panel::OnPreviousPress, "chevron_left");
    panel->_startButton = add("Start", 1, &Panel::OnStartPress, "power_settings_new");
    panel->_nextButton = add("Next", 2, &Panel::OnNextPress, "chevron_right");
}

}  // namespace

// Neither hides any of the buttons nor adds a click listener. Whoever uses the returned component
// has to leave one showing and handle its press.
Ref<StartSceneUIOutfitAB> AddUnlockButtons(Ref<Object> row, const Placement& placement) {
    constexpr const char* kIcons[] = {"smart_display", "lock_open", "play_arrow",
                                      "movie",         "vpn_key",   "redeem"};
    Ref<StartSceneUIOutfitAB> variants = row->Add<StartSceneUIOutfitAB>();
    for (size_t i = 0; i < std::size(kIcons); ++i) {
        variants->unlockButtonVariants[i] =
            AddButton(row, "Unlock", placement, {ButtonKind::Good, "UNLOCK", kIcons[i]})->object;
    }
    return variants;
}

// The pill hangs 2 below `top`, so for 138 it covers 106 to 136. The panel headings stand at 110
// to 136, so a heading and the counter should not show together.
Ref<TaxiStartSceneUICounter> AddPageCounter(Ref<Object> canvas, float top) {
    const Ref<Object> holder =
        AddPlate(canvas, "Counter", At(Anchor::kBottom, {0, top}).Pivoted(Anchor::kTop), {})->object;
    holder->Get<Image>()->fadesChildren = false;
    const auto counter = holder->Add<TaxiStartSceneUICounter>();
    counter->_settings = holder->Add<TaxiStartSceneUISettings>();
    const Ref<Object> pill =
        AddPlate(holder, "Pill", At(Anchor::kTop, {0, -2}, {76, 30}), Theme::kGlass)->object;
    counter->_label = AddLabel(pill, "", Stretched(), Sized(Theme::kHeading, 16));
    return counter;
}

Ref<StartSceneUI> AddDressingPanels(Ref<Object> root, Ref<StartScene> director) {
    Ref<StartSceneUI> hub = NewCanvas("Dressing", CanvasOrder::kDialog, root)->Add<StartSceneUI>();
    // The settings and the director come before the panels, whose builders read both through the
    // hub. AddEditor copies the director's _playerCustomise, _cameraManager and _settings, so they
    // must be set by now; replacing them later would not reach the panels.
    hub->_settings = hub->object->Add<TaxiStartSceneUISettings>();
    hub->_scene = director;
    hub->_counter = AddPageCounter(hub->object, 138);
    AddGenderPanel(hub);
    AddSkinPanel(hub);
    AddOutfitPanel(hub);
    AddAccessoryPanel(hub);
    AddTaxiPanel(hub);
    return hub;
}

}  // namespace kerb
