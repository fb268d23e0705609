/*
 * Makes the first instance to start the target of the static calls, and swaps the opening for the
 * garage, which is shown before the director's object and this one are destroyed.
 */
#include "opening/outfit.h"

#include "opening/director.h"
#include "screens/car_select.h"
#include "world/quality.h"

namespace kerb {

void Outfit::OnStart() {
    if (!INSTANCE) INSTANCE = this;
}

void Outfit::ShowHud() { INSTANCE->_startScene->ShowHud(); }

void Outfit::ShowCarSelectHud() {
    _carSelectObj = Ridu2017GUIStartCarSelect::GetObject();
    _carSelect = _carSelectObj->Get<Ridu2017GUIStartCarSelect>();
    _carSelectObj->SetActive(true);
    _carSelect->Show();
    Ridu2017CameraCullDistanceManager::GetOutCamera()->SetActive(true);
    Destroy(_startScene->object);
    Destroy(object);
}

}  // namespace kerb
