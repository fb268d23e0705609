// The builders of the career's screens, and the parts that several of them are laid out from.
#pragma once

#include "content/scenes/career/career_scene.h"
#include "content/ui/widgets.h"

namespace kerb {

class Ridu2017GUIAssistance;
class Ridu2017GUIFuel;
class Ridu2017GUIService;
class Ridu2017GUISummary;
class Ridu2017GUITicket;

Ref<Ridu2017GUIHUD> AddHud(CareerScene& scene);
Ref<Ridu2017GUIPause> AddPauseScreen(CareerScene& scene);
Ref<Ridu2017GUITicket> AddFineTicket();
Ref<Ridu2017GUIFailTicket> AddFailTicket();
void AddCornerBonus();
Ref<Ridu2017GUISummary> AddSummaryScreen(CareerScene& scene);
Ref<Ridu2017GUIFuel> AddFuelScreen(const CareerScene& scene);
Ref<Ridu2017GUIService> AddServiceScreen();
Ref<Ridu2017GUIAssistance> AddAssistanceScreen();
Ref<Ridu2017GuiCarShop> AddShopScreen(CareerScene& scene);
/// The loading screen, the start menu and the steering choice.
void AddTitleScreens(CareerScene& scene);
Ref<Ridu2017GUIStartCarSelect> AddGarageScreen(CareerScene& scene);

/// A button whose click calls a method of `screen`.
template <class Screen, class Method>
Ref<Object> AddAction(Ref<Object> parent, std::string name, const Placement& placement,
                      const ButtonFace& face, Ref<Screen> screen, Method method) {
    const Ref<Button> button = AddButton(parent, std::move(name), placement, face);
    button->onClick.Add(screen, method);
    return button->object;
}

/// Once the scene is whole, makes the button call `method` of every `T` in it.
template <class T, class Result>
void BindToAll(CareerScene& scene, Ref<Button> button, Result (T::*method)()) {
    scene.Finally([=] {
        for (const Ref<T>& target : FindAll<T>(Inactive::Include)) button->onClick.Add(target, method);
    });
}

/// The place of a promotion banner at the bottom edge. With the screen's name in events, it can be pressed.
Ref<Object> AddBannerSlot(Ref<Object> canvas, std::string screenName = {});
/// A pill in the top left corner that says where the player is.
Ref<Object> AddPlaceSign(Ref<Object> canvas, std::string icon, std::string name);
/// A ring that turns while something loads.
Ref<Object> AddSpinner(Ref<Object> parent, const Placement& placement);

struct RatingBars {
    Ref<Object> speed, fuel, condition;
};
/// The first is put at `first`, and each further one `step` on.
RatingBars AddRatingBars(Ref<Object> parent, Placement first, Vec2 step);

}  // namespace kerb
