/*
 * Captures the local rotations of hand parts at start and restores them after each frame's
 * animation.
 */
#include "Game/Character/IK/HandHolder.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Character::IK {

ENGINE_TYPE(HandHolder, "Game.Character.IK.HandHolder");

void HandHolder::OnStart() {
    _partRotations.clear();
    for (std::size_t i = 1; i < _handParts.size(); ++i) {
        const Engine::Transform* part = _handParts[i].Get();
        // The identity placeholder for a missing part keeps rotation i - 1 matched to part i.
        _partRotations.push_back(part ? part->LocalRotation() : Engine::Quaternion::Identity());
    }
}

void HandHolder::OnAfterFrame() {
    // The second bound skips parts appended after the capture.
    for (std::size_t i = 1; i < _handParts.size() && i <= _partRotations.size(); ++i)
        if (Engine::Transform* part = _handParts[i].Get()) part->SetLocalRotation(_partRotations[i - 1]);
}

}  // namespace Game::Character::IK
