/*
 * Swaps the driver model: creating one first switches off and destroys the last and clears the
 * reference, so two are never kept.
 */
#include "opening/player_manager.h"

#include <utility>

namespace kerb {

void PlayerManager::CreatePlayer(bool isMale, Ref<Object> parent, Vec3 position, Quat rotation, Vec3 scale) {
    DestroyPlayer();
    _player = Copy(isMale ? _data->ManPrefab() : _data->FamalePrefab(), parent);
    _player->SetPose(position, rotation);
    _player->SetLocalScale(scale);
}

void PlayerManager::DestroyPlayer() {
    if (_player) _player->SetActive(false);
    Destroy(std::exchange(_player, nullptr));
}

}  // namespace kerb
