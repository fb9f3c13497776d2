/*
 * Weakens a hit by an armour row: Penetration turns the three damage types into a share, and
 * Reduce scales the hit by it and takes off the absorption. ProcessArmour changes the caller's
 * hit, while CalculateDamage works on a copy. CanBeDamaged runs that copy for one attack after
 * another until one gets through.
 */
#include "Game/CombatSystem/ArmourModule.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

ENGINE_TYPE(ArmourModule, "Game.CombatSystem.ArmourModule").Implements<IArmourModule>();
ENGINE_TYPE(DummyArmourModule, "Game.CombatSystem.DummyArmourModule").Implements<IArmourModule>();

using Engine::Mathf::Clamp;

// The base takes its copy first because bases are built before members, so the move comes last.
ArmourModule::ArmourModule(std::shared_ptr<IArmourBalance> armourData)
    : Module(armourData), _armourData(std::move(armourData)) {}

// Each type is clamped alone, so surplus defence against one does not offset another: 50 - 20, 10
// - 40 and 0 - 0 give (30 + 0 + 0) / 100 = 0.3.
float ArmourModule::Penetration(const AttackData& attack, const IArmourBalance& armor) {
    return (Clamp(attack.Crush - armor.CrushDefence(), 0.0f, 100.0f) +
            Clamp(attack.Pierce - armor.PierceDefence(), 0.0f, 100.0f) +
            Clamp(attack.Slash - armor.SlashDefence(), 0.0f, 100.0f)) /
           100.0f;
}

float ArmourModule::CalculateDamage(const Game::DataBase::Classes::AttackBalance& attack,
                                    const Game::DataBase::Classes::ArmourData& armor) {
    return Penetration(attack, armor);
}

// With p 0.3, 100 points and absorption 5, 25 remain. A negative hit becomes 0, as std::max keeps
// the upper bound from falling below the lower.
void ArmourModule::Reduce(AttackData& data, const IArmourBalance& armor) {
    const float incoming = data.DamageScores;
    const float p = Engine::Mathf::Clamp01(Penetration(data, armor));
    data.DamageScores = Clamp(p * incoming - armor.DamageAbsorption(), 0.0f, std::max(incoming, 0.0f));
}

void ArmourModule::ProcessArmour(AttackData& data) {
    if (_armourData) Reduce(data, *_armourData);
}

ArmourModule::AttackData ArmourModule::CalculateDamage(const AttackData& data) const {
    AttackData copy(data);
    if (_armourData) Reduce(copy, *_armourData);
    return copy;
}

bool ArmourModule::CanBeDamaged(const std::vector<AttackData>& attacks) const {
    return std::any_of(attacks.begin(), attacks.end(),
                       [this](const AttackData& a) { return CalculateDamage(a).DamageScores > 0.0f; });
}

}  // namespace Game::CombatSystem
