#pragma once
// Fishing (weapon kind Fishing), over the ranged state.
// - Enter: the ranged entry, the fishing break followed, and a cork of the supply's template held at
//   the spawn point. Each run draws the line between the cork and the spawn point.
// - Window opening and closing: the cork (a new one when none is held) is detached and thrown with
//   its LaunchImpulse in world space against the layers 4 and 31.
// - The cork's hit: it is held; "ProcessThrow " + the touched name is logged; on a drop module the
//   rod wears by 1 and fishing starts, elsewhere the cork goes back to the pool.
// - Ended: while fishing runs or a cork exists, only when no longer active; otherwise at once.
// - Exit (also on a fishing break): the cork goes back to the pool.
#include "Game/Character/Player/Attack/States/RangeAttackState.h"
#include "Game/Drop/DropModule.h"
#include "Game/Shells/CorkBehaviour.h"

namespace Game::Character::PlayerAttack {

class AttackFishingState : public RangeAttackState {
public:
    static constexpr int CorkLayers = (1 << 4) | (1 << 31);

    explicit AttackFishingState(Base::OwnerHandle entity, const RangeAttackState* template_ = nullptr)
        : RangeAttackState(std::move(entity), AttackType::Fishing, template_) {}
    ~AttackFishingState() override;

    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;
    void Exit() override;
    void ProcessAttackActive(bool state, int i) override;

    Game::CorkBehaviour* CreateSupply();
    void ProcessThrow(Game::RigidbodyShellBehaviour* cork, Engine::Transform* transform);

    Engine::Ref<Game::Drop::DropModule> WaterFound;

private:
    Game::CorkBehaviour* Cork() const;

    Engine::EventToken breakToken_;
};

}  // namespace Game::Character::PlayerAttack
