#pragma once
// The armour of a world object or creature, over its armour design row (the module's owner).
//
// Penetration p = (clamp(Crush - CrushDefence, 0, 100) + clamp(Pierce - PierceDefence, 0, 100)
// + clamp(Slash - SlashDefence, 0, 100)) / 100; the static `CalculateDamage(attack, armor)` answers p
// unclamped. A hit keeps clamp(clamp(p, 0, 1) x DamageScores - DamageAbsorption, 0, DamageScores):
// p = 0 does nothing, p >= 1 loses only the absorption. `CanBeDamaged` is false for no attacks.
#include <memory>

#include "CommonCode/Patterns/Modularity/Module.h"
#include "Game/CombatSystem/IArmourModule.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/IArmourBalance.h"

namespace Game::CombatSystem {

class ArmourModule : public Patterns::Modularity::Module<Game::DataBase::Classes::IArmourBalance>,
                     public IArmourModule {
public:
    using IArmourBalance = Game::DataBase::Classes::IArmourBalance;

    explicit ArmourModule(std::shared_ptr<IArmourBalance> armourData);

    const std::shared_ptr<IArmourBalance>& ArmorData() const { return _armourData; }

    void ProcessArmour(AttackData& data) override;
    AttackData CalculateDamage(const AttackData& data) const override;
    bool CanBeDamaged(const std::vector<AttackData>& attacks) const override;

    static float CalculateDamage(const Game::DataBase::Classes::AttackBalance& attack,
                                 const Game::DataBase::Classes::ArmourData& armor);
    static float Penetration(const AttackData& attack, const IArmourBalance& armor);

private:
    static void Reduce(AttackData& data, const IArmourBalance& armor);

    std::shared_ptr<IArmourBalance> _armourData;
};

// An armour that changes nothing.
class DummyArmourModule : public Patterns::Modularity::Module<Game::DataBase::Classes::IArmourBalance>,
                          public IArmourModule {
public:
    DummyArmourModule() : Module(Owner{}) {}

    void ProcessArmour(AttackData&) override {}
    AttackData CalculateDamage(const AttackData& data) const override { return data; }
    bool CanBeDamaged(const std::vector<AttackData>&) const override { return true; }
};

}  // namespace Game::CombatSystem
