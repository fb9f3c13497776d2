#pragma once
// Keeps hand joints in their start pose: on its first frame it takes the local rotations of every
// part but the first, and after every frame it writes them back (the first part stays animated).
// Parts destroyed since are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::IK {

class HandHolder : public Engine::Component {
public:
    void OnStart() override;
    void OnAfterFrame() override;

    // Editor-set.
    std::vector<Engine::Ref<Engine::Transform>> _handParts;

private:
    // The captured local rotations of _handParts[1..], in order.
    std::vector<Engine::Quaternion> _partRotations;
};

}  // namespace Game::Character::IK
