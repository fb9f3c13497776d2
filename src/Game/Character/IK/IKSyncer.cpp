/*
 * Feeds one animator float into a list of IK solvers after each frame, gated by a second parameter
 * that is compared first.
 */
#include "Game/Character/IK/IKSyncer.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Character::IK {

ENGINE_TYPE(IKSyncer, "Game.Character.IK.IKSyncer");

using Game::Character::Animation::ParameterType;

void IKSyncer::OnCreate() {
    _syncParameter.Initialize(_animator.Get(), ParameterType::Float);
    _conditionParameter.Initialize(_animator.Get());
}

void IKSyncer::OnAfterFrame() {
    if (!_conditionParameter.IsEqual()) return;
    const auto raw = _syncParameter.GetValueRaw();
    const float* value = std::get_if<float>(&raw);
    // A raw value that holds another type than float leaves the solvers' weights as they were.
    if (!value) return;
    for (const auto& solver : _ikSolvers)
        if (Engine::IKComponent* ik = solver.Get()) ik->Solver().SetIKPositionWeight(*value);
}

}  // namespace Game::Character::IK
