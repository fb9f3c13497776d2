#pragma once
// The player's attack module, a logic module of the player object: it holds the equipped weapon with
// its design row and runs the attack manager every frame.
//
// - Initialize(player) (each binding to the player): the manager is rebuilt from the one set on the
//   module (a template: only its settings are copied), and the player's damage receiver gets a block module
//   bound to this module's stamina, which takes over the earlier block's `OnBlock` subscribers.
// - Attack(): an attack request (the attack input calls it every frame the control is held).
// - SetWeapon(weapon or none): the design row "AttackBalance" whose `AttackSource` is the weapon's
//   name and the weapon's row in the equipment storage; a running state that has ended by the change
//   is exited; `InputContextData::CanBlock` tells whether a melee swing could start.
// - AimRay(): from the aim transform along its forward axis (a zero direction for a degenerate axis).
// - CastAttackHelperRay(hit): the first active damage receiver along the aim ray within the row's
//   reach (sphere radius 0.2, triggers ignored); none without a row.
// - GetHitted<T> / GetHittedAll<T>: the shared hit tests (see below).
// The cached look-ups search the module's own object; the two animation relays are added to it when
// missing. Destroying the module exits the running attack state. Main thread only.
#include <functional>
#include <memory>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"
#include "Game/Character/Player/Attack/ComboAnimatorListener.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"

namespace Game::Character::PlayerAttack {
class AttacksManager;
}

namespace Game::Player {

class HumanoidAttack : public Patterns::Modularity::LogicComponent<PlayerObject> {
public:
    using WeaponPtr = std::shared_ptr<Game::DataBase::Classes::Weapon>;
    using AttackBalancePtr = std::shared_ptr<Game::DataBase::Classes::AttackBalance>;
    using ItemRecordPtr = std::shared_ptr<Game::DataBase::Classes::ItemRecord>;

    static constexpr float HelperRayRadius = 0.2f;

    HumanoidAttack() = default;
    // A copy (a template's) gets its own template manager, whose spawn points follow the copy.
    HumanoidAttack(const HumanoidAttack& other);
    ~HumanoidAttack() override;

    void Initialize(Engine::Component* data) override;
    // Re-reads the animator from the module's object (the editor command).
    void Initialize();

    void Attack();
    void SetWeapon(WeaponPtr weapon);
    Engine::Ray AimRay() const;
    void UpdateTarget(const Engine::Vector3& worldPosition);
    Game::CombatSystem::DamageReceiver* CastAttackHelperRay(Engine::RaycastHit& hit);
    // The manager's melee state is the running one (the input shows the block button then).
    bool IsMeleeActive() const;
    // The melee state's nested state is its charge (a held swing).
    bool IsMeleePaused() const;

    // First acceptable hit: none without `data`; every hit of a sphere cast along the ray within
    // `data.AttackDistance`, all layers, in the order the physics reports them, mapped to the T on the
    // collider's object or its parents; the first that exists, is not the player's own receiver and
    // passes the predicate wins, and its hit is copied out.
    template <class T>
    T* GetHittedAll(const Game::DataBase::Classes::AttackBalance* data, const Engine::Ray& ray, Engine::RaycastHit& hit,
                    float raduis, const std::function<bool(T&)>& predicate, Engine::QueryTriggerInteraction qi) {
        hit = {};
        if (!data) return nullptr;
        const auto* own = OwnReceiver();
        for (const Engine::RaycastHit& h : Engine::Physics::SphereCastAll(
                 ray.origin, raduis, ray.direction, data->AttackDistance, Engine::Physics::AllLayers, qi)) {
            T* found = h.collider ? h.collider->Owner()->template GetComponentInParent<T>() : nullptr;
            if (!found || static_cast<const void*>(found) == static_cast<const void*>(own)) continue;
            if (predicate && !predicate(*found)) continue;
            hit = h;
            return found;
        }
        return nullptr;
    }
    // Single hit: none without an equipped weapon; the nearest hit of one sphere cast within
    // `data.AttackDistance`; none when it shares this module's root; else the T on the collider's
    // object or its parents.
    template <class T>
    T* GetHitted(const Game::DataBase::Classes::AttackBalance* data, const Engine::Ray& ray, Engine::RaycastHit& hit,
                 float raduis, Engine::QueryTriggerInteraction qi) {
        hit = {};
        if (!_equippedWeapon || !data) return nullptr;
        Engine::RaycastHit nearest;
        if (!Engine::Physics::SphereCast(ray.origin, raduis, ray.direction, nearest, data->AttackDistance,
                                         Engine::Physics::AllLayers, qi))
            return nullptr;
        if (nearest.collider->GetTransform().Root() == GetTransform().Root()) return nullptr;
        hit = nearest;
        return nearest.collider->Owner()->template GetComponentInParent<T>();
    }

    Engine::Animator* Animator();
    Game::Character::Humanoid::StaminaModule* StaminaModule();
    Engine::AudioSource* AudioSource();
    Game::Attack::AttackAnimatorListener* AttackAnimatorListener();
    Game::Attack::ComboAnimatorListener* ComboAnimatorListener();
    Game::Character::EquipSystem::EquipVisualController* VisualController();
    const WeaponPtr& EquippedWeapon() const { return _equippedWeapon; }
    // The same, by the name the player object's callers use.
    const WeaponPtr& Weapon() const { return _equippedWeapon; }
    const ItemRecordPtr& EquippedWeaponDurability() const { return _equippedWeaponDurability; }
    // The player's damage receiver, none without a player.
    Game::CombatSystem::DamageReceiver* OwnReceiver();

    void OnFrame() override;
    void OnDestroyed() override;

    // Scene data (template values), then what SetWeapon keeps.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Game::Character::Humanoid::StaminaModule> _staminaModule;
    WeaponPtr _equippedWeapon;
    ItemRecordPtr _equippedWeaponDurability;
    std::shared_ptr<Game::Character::PlayerAttack::AttacksManager> AttacksManager;
    Engine::Ref<Game::Attack::ComboAnimatorListener> _comboAnimatorListener;
    Engine::Ref<Game::Attack::AttackAnimatorListener> _attackAnimatorListener;
    Engine::Ref<Game::Character::EquipSystem::EquipVisualController> _visualController;
    Engine::Ref<Engine::Transform> aim;
    AttackBalancePtr AttackBalance;
};

}  // namespace Game::Player
