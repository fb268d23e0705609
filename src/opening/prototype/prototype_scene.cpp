/*
 * Chooses the driver's look and sends the player along a path to the car. GoToCar sets up the path
 * and starts it; its completion event calls ClientOnDoorComplete, which logs and removes the
 * event. The two genders keep separate skin ids, and UpdateOffset turns the current one into a
 * texture offset.
 */
#include "opening/prototype/prototype_scene.h"

#include "opening/avatar.h"
#include "opening/panels/panel_hub.h"
#include "platform/device/log.h"

namespace kerb {

void TaxiStartSceneDrivers::UpdateOffset() {
    const auto& offsets = _playerCustomise->prefs->IsMale() ? _manOffset : _womanOffset;
    _material->uvOffset = _materialOffset = offsets[static_cast<size_t>(CurrentId())];
}

void TaxiStartSceneDrivers::SetNextGender() { SetGender(!_playerCustomise->prefs->IsMale()); }

void TaxiStartSceneDrivers::SetGender(bool isMale) {
    _playerCustomise->prefs->SetIsMale(isMale);
    UpdateOffset();
}

void TaxiStartSceneDrivers::ShowSkin(int idp) {
    // SetNextSkin relies on this fallback to wrap: after 3 it asks for 4, which is out of range
    // and becomes 0.
    CurrentId() = idp >= 0 && idp < kSkinCount ? idp : 0;
    UpdateOffset();
}

int& TaxiStartSceneDrivers::CurrentId() { return _playerCustomise->prefs->IsMale() ? _manId : _womanId; }

void TaxiStartScene::OnCreate() {
    // A duplicate leaves INSTANCE alone and does not load the settings.
    if (INSTANCE) return LogWarning("TaxiStartScene is duplicate!");
    INSTANCE = this;
    _playerCustomise->prefs->LoadSettings();
}

void TaxiStartScene::GoToCar() {
    _pathfinding->StartPoint()->SetPose(_player->Position(), _player->Rotation());
    _movePath = _player->Add<TaxiClientMovePath>();
    _movePath->SetPath(_pathfinding->FindNearestRoute(false));
    // Tests its reference first, because the scene component may be gone by the time the path
    // completes.
    _movePath->AddOnCompletedEvent([self = Ref(this)] {
        if (self) self->ClientOnDoorComplete();
    });
    _movePath->StartAnimation();
}

void TaxiStartScene::Arrive(std::string_view logLine) {
    LogError("{}", logLine);
    _movePath->RemoveOnCompletedEvent();
}

void TaxiStartScene::ShowMale() { _playerCustomise->prefs->SetIsMale(true); }

void TaxiStartScene::ShowFamale() { _playerCustomise->prefs->SetIsMale(false); }

void TaxiStartScene::OnGoToCarSelectPositionComplete() { _ui->ShowCarSelectPanel(); }

Sequence TaxiStartScene::Linger(float seconds) { co_await Seconds(seconds); }

}  // namespace kerb
