// Ways to a state of the career without playing up to it.
#pragma once

#include "platform/scene/object.h"
#include "shared/enums.h"

namespace kerb {

class Ridu2017GUIController;
class Rigidbody;

/// Keys for fuel (I, O, P), condition (J, K, L), money (F11) and wiping the stored settings (F7).
class Ridu2017Debug : public Component {
public:
    // Copies of the fare's, for inspection.
    float satisfaction = 0;
    ClientStatus satisfactionLevel = ClientStatus::Happy;

private:
    void OnFrame() override;
};

class Ridu2017GUIMoneyControll : public Component {
public:
    Ref<Object> buttons;

    void AddMoney(float money);
    void SpendMoney(float money);
    void ResetMoney();
    void ShowHideButtons() { buttons->SetActive(!buttons->IsActiveSelf()); }
    void ShowButtons() { buttons->SetActive(true); }
    void HideButtons() { buttons->SetActive(false); }

private:
    void OnStart() override { HideButtons(); }
};

/// Keypad 1 to 4 open the summary, the pump, roadside assistance and the fail ticket.
class Ridu2017GUITest : public Component {
public:
    Ref<Ridu2017GUIController> guiController;

private:
    void OnFrame() override;
};

/// Shows an icon while a body sleeps.
class Ridu2017SleepDetector : public Component {
public:
    Ref<Rigidbody> rBody;
    Ref<Object> icon;

private:
    void OnFrame() override;
};

}  // namespace kerb
