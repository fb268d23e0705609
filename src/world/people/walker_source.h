#pragma once

#include <span>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

inline constexpr int kLooksPerGender = 8;

/// Dresses a figure by shifting its texture to one of the looks in its atlas.
void WearLook(const Object& figure, std::span<const Vec2> looks, int index);

/// Is a man or a woman by chance, in any of the looks.
class PasserBy : public Component {
public:
    struct Figure {
        Ref<Object> body;  ///< inactive
        std::vector<Vec2> looks;
    };

    Figure man, woman;

private:
    void OnStart() override;
};

/// Makes walkers from its templates in turn, each in the next look of its gender.
class WalkerSource : public Component {
public:
    std::vector<Ref<Object>> npcObjects;  ///< inactive templates; a man's is named "Man"
    std::vector<Vec2> manTextureOffset;
    std::vector<Vec2> womanTextureOffset;
    int idp = 0;  ///< the next template
    int manIdp = 0;
    int womanIdp = 0;

    /// A walker for the caller to place and activate; empty when there are no templates.
    Ref<Object> GetNPC();
};

}  // namespace kerb
