/*
 * Takes hits for an entity and works out what is left of them after invulnerability, block and
 * armour. SendDamage raises OnDamageSent, during which a handler can report the damage it applied
 * through SetAppliedDamage; with no report, the result is previewed for the target panel and the
 * sound. CalculateDamage and PreviewDamage share Calculate and differ only in whether block and
 * armour run their real or their preview step. The block module and several lookups are created on
 * first use, while the armour comes from Initialize or from a caller such as the player.
 */
#include "Game/CombatSystem/DamageReceiver.h"

#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/ArmourModule.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/CombatSystem/NoDamageEvent.h"
#include "Game/CombatSystem/SimpleBlockModule.h"
#include "Game/CombatSystem/SimpleInvulModule.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/UI/TargetInfoUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

ENGINE_TYPE(DamageReceiver, "Game.CombatSystem.DamageReceiver")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Effects::PowerupEffects::IHealth>();

using Game::Core::Development::Systems::BattleSystem;

// What is not listed starts fresh, including the event subscriptions and the block module, which
// is built with its receiver's pointer and so must not be carried over to a copy.
DamageReceiver::DamageReceiver(const DamageReceiver& other)
    : LogicComponent(other),
      _damagableList(other._damagableList),
      Invisibility(other.Invisibility),
      _aimPosition(other._aimPosition),
      _health(other._health),
      _effector(other._effector),
      _damageAudio(other._damageAudio),
      _audioSource(other._audioSource) {}

SerializedMetric& DamageReceiver::Holder() {
    if (!_health) _health = std::make_shared<SerializedMetric>(std::make_shared<RangedFloatValue>(0.0f, 100.0f, 50.0f));
    return *_health;
}

DamageReceiver::RangedFloatValue& DamageReceiver::Health() { return *Holder().Metric(); }

void DamageReceiver::SetHealth(std::shared_ptr<RangedFloatValue> metric) { Holder().SetMetric(std::move(metric)); }

bool DamageReceiver::IsActive() { return BattleSystem::IsActive(Entity(), this); }

// The lookup repeats until a systems manager exists. The full type name is needed inside because
// the method's own name hides the class.
BattleSystem* DamageReceiver::BattleSystem() {
    if (!_battleSystem)
        if (auto* runner = Patterns::ECS::SystemsManager::Instance())
            _battleSystem = runner->GetSystem<Game::Core::Development::Systems::BattleSystem>();
    return _battleSystem.Get();
}

Engine::Collider* DamageReceiver::RigidCollider() {
    if (!_rigidCollider)
        for (auto* collider : Owner()->GetComponentsInChildren<Engine::Collider>(true))
            if (!collider->IsTrigger()) {
                _rigidCollider = collider;
                break;
            }
    return _rigidCollider.Get();
}

Engine::AudioSource* DamageReceiver::AudioSource() {
    if (!_audioSource) {
        auto* source = Owner()->GetComponent<Engine::AudioSource>();
        if (!source) {
            source = Owner()->AddComponent<Engine::AudioSource>();
            // Looping is switched off only on a source added here; one already on the object keeps
            // its settings.
            source->SetLoop(false);
        }
        _audioSource = source;
    }
    return _audioSource.Get();
}

// Calculate tests _invul directly, so a receiver that has no such module skips that step instead
// of creating one.
IInvulModule& DamageReceiver::Invul() {
    if (!_invul) _invul = std::make_shared<SimpleInvulModule>();
    return *_invul;
}

Game::Environment::IBlockModule& DamageReceiver::Block() {
    if (!_block) {
        // The stamina module found now, or null, is handed to the block once; one added later is
        // not passed on from here.
        GameEntity* entity = Entity();
        auto* stamina = entity ? entity->Get<Game::Character::Humanoid::StaminaModule>() : nullptr;
        _block = std::make_shared<SimpleBlockModule>(this, stamina);
    }
    return *_block;
}

// Has an effect only while SendDamage raises OnDamageSent; the last report within one hit wins.
void DamageReceiver::SetAppliedDamage(const AttackData& damage) {
    if (applied_) *applied_ = damage;
}

void DamageReceiver::SendDamage(GameEntity* sender, const AttackData& data, Engine::Collider* /*hitCollider*/) {
    if (!sender) {
        Engine::Debug::LogError("[DamageReceiver] A hit without a sender on " + Owner()->Name() + " is ignored", this);
        return;
    }
    std::optional<AttackData> applied;
    std::optional<AttackData>* outer = applied_;  // a handler may send another hit to this receiver
    // Each hit has its own slot. If a handler of hit A sends hit B, reports go to B's slot until
    // B's raise ends, and then to A's again.
    applied_ = &applied;
    try {
        OnDamageSent.Raise(sender, Entity(), data);
    } catch (...) {
        // Without this, applied_ would keep pointing at the local slot after the exception has
        // destroyed it.
        applied_ = outer;
        throw;
    }
    applied_ = outer;

    // The reported damage is preferred; otherwise it is worked out without the side effects of a
    // real hit.
    const AttackData damage = applied ? *applied : PreviewDamage(data, &sender->GetTransform());
    if (Game::Player::PlayerObject::Is(sender->Owner()) && sender != Entity()) ShowTarget(damage);
    if (damage.DamageScores != 0.0f && _damageAudio) _damageAudio->Play(AudioSource());
}

void DamageReceiver::ShowTarget(const AttackData& damage) {
    GameEntity* entity = Entity();
    if (auto* panel = Game::UI::TargetInfoUIController::Instance()) {
        using Game::Core::Development::Components::BalanceHandlerComponent;
        auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
        // The display name from the handler's record comes first, then the source name kept by
        // Initialize; with neither, the panel's name is not touched.
        if (handler && handler->SourceBalance())
            panel->SetName(handler->SourceBalance()->DisplayName());
        else if (_balance)
            panel->SetName(_balance->SourceName());
        Holder();  // a receiver never given a metric shows its first one
        panel->SetTracking(_health);
    }
    // Up to and including 1 point counts as no damage: 0.8 sends the message, 1.5 does not.
    if (damage.DamageScores > 1.0f) return;
    auto* bus = Game::Core::Development::Systems::RootEventManager();
    if (!bus) {
        Engine::Debug::LogError("[DamageReceiver] No event bus for the no-damage message", this);
        return;
    }
    bus->PushEvent(NoDamageEvent(entity ? entity->BalanceId() : std::string()));
}

DamageReceiver::AttackData DamageReceiver::CalculateDamage(const AttackData& data, Engine::Transform* sender) {
    return Calculate(data, sender, true);
}

DamageReceiver::AttackData DamageReceiver::PreviewDamage(const AttackData& data, Engine::Transform* sender) {
    return Calculate(data, sender, false);
}

DamageReceiver::AttackData DamageReceiver::Calculate(const AttackData& data, Engine::Transform* sender,
                                                     bool sideEffects) {
    AttackData copy(data);
    // Armour comes last, so its share and absorption apply to what invulnerability and block have
    // left.
    if (_invul) _invul->Process(copy);
    const Engine::Vector3 from = sender ? sender->Position() : GetTransform().Position();
    if (sideEffects)
        Block().ProcessBlock(copy, from);
    else
        Block().PreviewBlock(copy, from);
    // The hit returned here has already passed invulnerability and block; only the armour step is
    // left out.
    if (!armour_) {
        Engine::Debug::LogError("[DamageReceiver] Null Armour Module " + Owner()->Name(), this);
        return copy;
    }
    if (sideEffects) {
        armour_->ProcessArmour(copy);
        return copy;
    }
    return armour_->CalculateDamage(copy);
}

void DamageReceiver::Initialize(Balance data, const std::string& balanceId) {
    if (!_health) _health = std::make_shared<SerializedMetric>();
    Block();
    if (!data) {
        Engine::Debug::LogException("Value cannot be null. (Parameter 'data')", "ArgumentNullException", this);
        return;
    }
    _balance = data;
    // A maximum of 0 keeps the metric already held; 80 gives a range of 0 to 80 that starts full.
    if (data->MaxHealth() != 0) {
        const auto max = static_cast<float>(data->MaxHealth());
        SetHealth(std::make_shared<RangedFloatValue>(0.0f, max, max));
    }
    std::shared_ptr<Game::DataBase::Classes::ArmourData> row;
    try {
        if (Game::DataBase::DataBaseManager::HasInstance())
            if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
                row = db->GetRecord<Game::DataBase::Classes::ArmourData>(
                    [&](const Game::DataBase::Classes::ArmourData& r) { return r.Source() == balanceId; });
    } catch (const std::exception& e) {
        // An unreadable design database: the receiver goes on without armour.
        Engine::Debug::LogException(e, this);
    }
    if (row) {
        armour_ = std::make_shared<ArmourModule>(row);
        return;
    }
    Engine::Debug::LogWarning("Null Armour for : " + balanceId, this);
    // Replaces armour set earlier, as the row case does, which is why PlayerObject::OnCreate sets
    // the equipment armour again. The dummy passes hits on unchanged, so Calculate still finds a
    // module.
    armour_ = std::make_shared<DummyArmourModule>();
}

void DamageReceiver::InvokeDamageReceived(const AttackData& data, Engine::Transform* sender) {
    OnDamageReceived.Raise(data, sender);
}

void DamageReceiver::InvokeDeath(Engine::Transform* sender) { OnDie.Raise(this, sender); }

void DamageReceiver::OnEnable() {
    if (_damagableList) _damagableList->AddModule(Engine::Ref<DamageReceiver>(this));
}

// Mirrors OnEnable with a reference to the same object, so that the list does not keep a disabled
// receiver.
void DamageReceiver::OnDisable() {
    if (_damagableList) _damagableList->RemoveModule(Engine::Ref<DamageReceiver>(this));
}

}  // namespace Game::CombatSystem
