/*
 * Carries control between the panels, which reach each other through a StartSceneUI. A panel that
 * has slid away calls the hub, which tells the next one to show itself; changes of gender and the
 * end of the dressing go to the StartScene, and counter calls to the counter. The references have
 * to be set before use.
 */
#include "opening/panels/panel_hub.h"

#include "opening/director.h"
#include "opening/garage_panel.h"
#include "opening/panels/body_panels.h"
#include "opening/panels/element_panels.h"
#include "platform/ui/button.h"

namespace kerb {

void TaxiStartSceneUICarSelect::OnNextPress() { _sceneUI->ShowNextCar(); }
void TaxiStartSceneUICarSelect::OnPreviousPress() { _sceneUI->ShowPreviousCar(); }
void TaxiStartSceneUICarSelect::TurnOnCar() { _sceneUI->TurnOnCar(); }

void TaxiStartSceneUICarSelect::OnStartPress() {
    _nextButton->object->SetActive(false);
    _previousButton->object->SetActive(false);
    // The start button stays in view, marked as selected, but takes no second press.
    _startButton->object->Get<Button>()->interactable = false;
    _startButton->Select();
    TurnOnCar();
}

void StartSceneUI::ShowGenderPanel() { _gender->ShowPanel(); }
void StartSceneUI::ShowSkinPanel() { _skin->ShowPanel(); }
void StartSceneUI::ShowOutfitPanel() { _outfit->ShowPanel(); }
void StartSceneUI::ShowOutfit3dPanel() { _outfit3d->ShowPanel(); }
void StartSceneUI::ShowCarSelectPanel() { _car->ShowPanel(); }

void StartSceneUI::ShowMale() { _scene->ShowMale(); }
void StartSceneUI::ShowFamale() { _scene->ShowFamale(); }
void StartSceneUI::GoToCar() { _scene->GoToCar(); }

void StartSceneUI::ShowCounter(float delay) { _counter->Show(delay); }
void StartSceneUI::HideCounter() { _counter->Hide(0); }
void StartSceneUI::SetCounterId(int id, int count) { _counter->SetId(id, count); }

}  // namespace kerb
