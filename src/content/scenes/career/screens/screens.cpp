/*
 * Builds the career scene's interface and hands each piece to whatever works it: the scene, the
 * core, the gameplay manager, the car manager and a controller that holds the canvases. The
 * scene's core, gameplay and car manager must exist before this runs. The HUD comes first, because
 * the fine ticket, the core and the gameplay manager are linked to it straight after.
 */
#include "career/state/game_core.h"
#include "career/state/gameplay_manager.h"
#include "career/vehicle/car_manager.h"
#include "content/scenes/career/screens/screen_parts.h"
#include "screens/controller.h"
#include "screens/hud.h"
#include "screens/pay/assistance_screen.h"
#include "screens/pay/fuel_screen.h"
#include "screens/pay/service_screen.h"
#include "screens/summary.h"
#include "screens/tickets.h"

namespace kerb {

void AddScreens(CareerScene& scene) {
    scene.hud = AddHud(scene);
    scene.hud->ticket = AddFineTicket();
    scene.core->hud = scene.hud->object;
    scene.gameplay->hud = scene.hud;
    AddCornerBonus();
    scene.pauseScreen = AddPauseScreen(scene);
    // The scene and the car manager hold the same shop, so neither may be given another one alone.
    scene.shopScreen = scene.carManager->guiCarShop = AddShopScreen(scene);

    const Ref<Ridu2017GUIController> controller = NewObject("Screens")->Add<Ridu2017GUIController>();
    controller->summaryCanvas = AddSummaryScreen(scene)->object;
    controller->fuelCanvas = AddFuelScreen(scene)->object;
    controller->serviceCanvas = AddServiceScreen()->object;
    controller->assistanceCanvas = AddAssistanceScreen()->object;
    controller->failTicket = scene.failTicket = AddFailTicket();
    scene.core->guiController = controller;
    controller->phone = scene.phone;

    AddTitleScreens(scene);
    scene.carSelect = AddGarageScreen(scene);
}

}  // namespace kerb
