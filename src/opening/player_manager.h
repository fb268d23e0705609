// Which driver model stands in the opening scene.
#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// The two driver models that are copied.
class PlayerManagerData : public Component {
public:
    Ref<Object> _womanPrefab;
    Ref<Object> _manPrefab;

    Ref<Object> FamalePrefab() const { return _womanPrefab; }
    Ref<Object> ManPrefab() const { return _manPrefab; }
};

/// Keeps one driver model at a time.
class PlayerManager : public Component {
public:
    Ref<PlayerManagerData> _data;

    void CreatePlayer(bool isMale, Ref<Object> parent, Vec3 position, Quat rotation, Vec3 scale);
    void DestroyPlayer();
    Ref<Object> Player() const { return _player; }

private:
    Ref<Object> _player;
};

}  // namespace kerb
