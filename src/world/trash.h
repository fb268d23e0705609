#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Rubbish at the roadside that bursts when it is hit, and is cleared away far from the player.
class Ridu2017Trash : public Component {
public:
    Ref<Object> destroyObj;     ///< goes when it is hit
    Ref<Object> destroyEffect;  ///< is shown in its place; optional

private:
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Holds the trash templates.
class Ridu2017TrashMenager : public Component {
public:
    static inline Ref<Ridu2017TrashMenager> INSTANCE;
    static inline int trashCount = 0;

    std::vector<Ref<Object>> trashObjects;
    std::vector<Ref<Object>> superTrashObjects;
    int trashTypeCount = 0;
    int trashId = -1;

    /// A street detector's request. It is granted unless the detector's last trash is still there.
    static void CreateTrash(Ref<Object> detector);
    static void DestroyTrash() { trashCount = std::max(trashCount - 1, 0); }
    static int GetCount() { return trashCount; }

    /// The entries of `trashObjects` in turn.
    Ref<Object> GetRandomTrash();
    /// Puts the fourth of `superTrashObjects` on one side of a four-lane road's detector.
    void CreateTrashObject(Ref<Object> detector);

private:
    void OnStart() override;
};

}  // namespace kerb
