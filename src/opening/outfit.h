#pragma once
#include "screens/car_select.h"
namespace kerb {
struct Outfit {
    static void ShowHud() {
        auto s = Ridu2017GUIStartCarSelect::INSTANCE;
        s->object->SetActive(true);
        s->Show();
    }
};
}  // namespace kerb
