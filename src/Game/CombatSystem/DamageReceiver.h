#pragma once
// The damage-taking module of an entity (a logic module of its `GameEntity`): the entry of every hit,
// the owner of the entity's health metric, and the three damage steps run in a fixed order:
// invulnerability, then block, then armour.
//
// A hit, `SendDamage(sender, data, hitCollider)`:
//   1. `OnDamageSent(sender, own entity, data)`. The battle system applies the hit there (it reports
//      the damage it applied through `SetAppliedDamage`); other subscribers run in order.
//   2. The damage of this hit: the one the battle system applied, else (an inactive receiver, no
//      battle system) `PreviewDamage` with the sender's own transform. So the modules' side effects
//      (a block's stamina draw and `OnBlock`, an armour's wear) happen once per hit.
//   3. A hit by the player on another entity: the target panel shows the display name (the entity's
//      balance record, else this receiver's balance) and tracks the health; a damage of 1 or less
//      pushes a `NoDamageEvent` with the entity's balance id.
//   4. A damage other than 0 plays the hit sound, when one is set.
// A hit without a sender is logged and ignored: nothing is raised.
//
// `CalculateDamage(data, sender)` (the battle system's step, with side effects) and
// `PreviewDamage(data, sender)` (side effects held back) answer a reduced copy; the given record is
// not changed: the invulnerability module when one exists (none is created), the block module
// (created on first use) with the sender's position (no sender: the receiver's own, which counts as
// straight ahead), then the armour module; without one the error
// "[DamageReceiver] Null Armour Module " + object name, and the damage is returned as it stands.
//
// `Initialize(balance, balanceId)`: an empty metric holder when none is set; the block module made;
// no balance: the exception "Value cannot be null. (Parameter 'data')" and nothing else changes;
// otherwise the balance is kept, a `MaxHealth` other than 0 gives a full 0..MaxHealth metric, and
// the armour becomes an `ArmourModule` over the first design row of "ArmourBalance" whose `Source`
// is the balance id, else a `DummyArmourModule` with the warning "Null Armour for : " + balance id.
//
// While enabled it is listed in `_damagableList` (when set). A copy (a template's) keeps the scene
// data and makes its own modules, balance and caches.
#include <memory>
#include <optional>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "CommonCode/Scriptable/Powerups/IHealth.h"
#include "Game/CombatSystem/IArmourModule.h"
#include "Game/CombatSystem/IBlockModule.h"
#include "Game/CombatSystem/IInvulModule.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/DataBase/Classes/IBalance.h"
#include "Game/Environment/Effector/ParticlesVisualEffector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"

namespace SciptableObjects::SerializableList {
class DamageReceiverList;
}
namespace Game::Core::Development::Systems {
class BattleSystem;
}

namespace Game::CombatSystem {

class DamageReceiver : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity>,
                       public Effects::PowerupEffects::IHealth {
public:
    using AttackData = Game::DataBase::Classes::AttackData;
    using GameEntity = Patterns::ECS::GameEntity;
    using RangedFloatValue = Patterns::RangedFloat::RangedFloatValue;
    using Balance = std::shared_ptr<Game::DataBase::Classes::IDamageReceiverBalance>;

    DamageReceiver() = default;
    DamageReceiver(const DamageReceiver& other);

    // The battle system's verdict for this entity.
    virtual bool IsActive();
    virtual void SendDamage(GameEntity* sender, const AttackData& data, Engine::Collider* hitCollider);
    virtual AttackData CalculateDamage(const AttackData& data, Engine::Transform* sender);
    AttackData PreviewDamage(const AttackData& data, Engine::Transform* sender);
    // The damage the battle system applied for the hit being sent (ignored outside `SendDamage`).
    void SetAppliedDamage(const AttackData& damage);

    // The health metric (also what heal effects raise).
    RangedFloatValue& Health() override;
    // Replaces the holder's metric (the holder is made first when missing).
    void SetHealth(std::shared_ptr<RangedFloatValue> metric);
    // The metric's current value; writing goes through its clamping setter.
    float MetricHealth() { return Health().Value(); }
    void SetMetricHealth(float value) { Health().SetValue(value); }

    void Initialize(Balance data, const std::string& balanceId);
    using LogicComponent::Initialize;

    // Raised by the battle system only.
    void InvokeDamageReceived(const AttackData& data, Engine::Transform* sender);
    void InvokeDeath(Engine::Transform* sender);

    // The system of the current runner, looked up again once the one found is gone.
    Game::Core::Development::Systems::BattleSystem* BattleSystem();
    // The first collider that is not a trigger on this object or its children, inactive ones included.
    Engine::Collider* RigidCollider();
    // `_audioSource`, else the object's, else a new one that does not loop.
    Engine::AudioSource* AudioSource();
    IInvulModule& Invul();
    void SetInvul(std::shared_ptr<IInvulModule> value) { _invul = std::move(value); }
    Game::Environment::IBlockModule& Block();
    void SetBlock(std::shared_ptr<Game::Environment::IBlockModule> value) { _block = std::move(value); }
    const std::shared_ptr<IArmourModule>& Armour() const { return armour_; }
    void SetArmour(std::shared_ptr<IArmourModule> value) { armour_ = std::move(value); }
    const Balance& GetBalance() const { return _balance; }
    Engine::Transform* AimPosition() const { return _aimPosition.Get(); }
    const std::shared_ptr<Game::Environment::Effector::ParticlesVisualEffector>& Effector() const { return _effector; }

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> _damagableList;
    float Invisibility = 0.0f;
    Engine::Ref<Engine::Transform> _aimPosition;
    std::shared_ptr<SerializedMetric> _health;
    std::shared_ptr<Game::Environment::Effector::ParticlesVisualEffector> _effector;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> _damageAudio;
    Engine::Ref<Engine::AudioSource> _audioSource;

    Engine::Event<const AttackData&, Engine::Transform*> OnDamageReceived;
    Engine::Event<DamageReceiver*, Engine::Transform*> OnDie;
    Engine::Event<GameEntity*, GameEntity*, const AttackData&> OnDamageSent;

private:
    SerializedMetric& Holder();
    AttackData Calculate(const AttackData& data, Engine::Transform* sender, bool sideEffects);
    void ShowTarget(const AttackData& damage);

    Engine::Ref<Game::Core::Development::Systems::BattleSystem> _battleSystem;
    Engine::Ref<Engine::Collider> _rigidCollider;
    std::shared_ptr<IArmourModule> armour_;
    std::shared_ptr<IInvulModule> _invul;
    std::shared_ptr<Game::Environment::IBlockModule> _block;
    Balance _balance;
    // Where the battle system's damage of the hit being sent goes (none outside SendDamage).
    std::optional<AttackData>* applied_ = nullptr;
};

}  // namespace Game::CombatSystem
