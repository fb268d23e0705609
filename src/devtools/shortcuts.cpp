/*
 * Turns key presses and calls from money buttons into changes of the career's shared state, and
 * shows some of that state back. The key handlers poll once a frame and hold no state between
 * frames.
 */
#include "devtools/shortcuts.h"

#include "career/jobs/fare.h"
#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "screens/controller.h"

namespace kerb {
namespace {

struct LevelKeys {
    const char* fuel;
    const char* condition;
    float share;
};

constexpr LevelKeys kLevelKeys[] = {{"I", "J", 1}, {"O", "K", 0.05f}, {"P", "L", 0}};

}  // namespace

void Ridu2017Debug::OnFrame() {
    // Overwritten each frame, so editing these copies does not reach the fare.
    satisfaction = Ridu2017Fare::satisfaction;
    satisfactionLevel = Ridu2017Fare::satisfactionLevel;
    for (const LevelKeys& keys : kLevelKeys) {
        if (Input::KeyPressed(keys.fuel)) Ridu2017CarSettings::SetFuelPercent(keys.share);
        if (Input::KeyPressed(keys.condition)) Ridu2017CarSettings::SetConditionPercent(keys.share);
    }
    if (Input::KeyPressed("F11")) Ridu2017DataStore::AddMoney(1000);
    if (Input::KeyPressed("F7")) Store::RemoveAll();
}

void Ridu2017GUIMoneyControll::AddMoney(float money) { Ridu2017DataStore::AddMoney(money); }

void Ridu2017GUIMoneyControll::SpendMoney(float money) { Ridu2017DataStore::SpendMoney(money); }

void Ridu2017GUIMoneyControll::ResetMoney() { Ridu2017DataStore::ResetMoney(); }

// The tests are independent, so two keys pressed in one frame both act.
void Ridu2017GUITest::OnFrame() {
    if (Input::KeyPressed("Keypad 1")) guiController->ShowSummary(true);
    if (Input::KeyPressed("Keypad 2")) guiController->ShowFuel(true);
    if (Input::KeyPressed("Keypad 3")) guiController->ShowAssistance();
    if (Input::KeyPressed("Keypad 4")) guiController->ShowFailTicket(Ridu2017FailType::Damaged);
}

void Ridu2017SleepDetector::OnFrame() { icon->SetActive(rBody->IsSleeping()); }

}  // namespace kerb
