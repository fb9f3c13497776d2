#pragma once
// Shows the equipped weapon on a character model: the weapon's model in the right hand, the animator
// parameters of its animation set, and the hands IK aimed by its attack type.
//
// - While enabled it follows EquipController::Instance()'s OnRecordEquipped (subscribed when it is
//   enabled, or on its first frame when the controller came later): a weapon equipped is shown, a
//   weapon taken off or destroyed leaves the hand empty; armour and supplies change nothing.
// - EquipWeapon(weapon or none): the model shown has its WeaponObject disposed (trail and follower
//   destroyed) and the events of its first TriggerEnterCondition cleared, and goes back to the object
//   pool; then UpdateViewParameters, then (with a weapon) CreateWeaponInstance. Every announcement
//   makes a fresh model.
// - UpdateViewParameters: with a weapon "AttackState" (float) and "AttackType" (int) = its attack type,
//   "EquipedHand" = 1; without, all three 0 (when there is an animator); the hands IK manager gets the
//   weapon's pair, or none.
// - CreateWeaponInstance: a pooled copy of the weapon's template (PrefabsManager::GetWeaponPrefab by
//   its name) under RightHand at local zero, no rotation, scale 1, on layer 30; its WeaponObject is
//   kept and initialized (its trail proxy). No template: the error "There is No Weapon Model. Balance Name:" + name,
//   the hand stays empty.
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/IK/HandsIKManager.h"
#include "Game/Character/Player/Attack/WeaponObject.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::Character::EquipSystem {

class EquipVisualController : public Engine::Component {
public:
    using Weapon = Game::DataBase::Classes::Weapon;

    static constexpr int WeaponLayer = 30;

    void EquipWeapon(const Weapon* weapon);
    void UpdateViewParameters(const Weapon* weapon);
    void CreateWeaponInstance(const Weapon& weapon);

    Engine::SceneObject* WeaponEquipped() const { return weaponEquipped.Get(); }
    Game::Character::PlayerAttack::WeaponObject* WeaponObject() const { return weaponObject.Get(); }
    // The animator set, or on first use the one on this object.
    Engine::Animator* Animator();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Editor-set.
    Engine::Ref<Engine::Transform> RightHand;
    Engine::Ref<Engine::Transform> LeftHand;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Game::Character::IK::HandsIKManager> _IkManager;

    // The weapon model shown now and its WeaponObject.
    Engine::Ref<Engine::SceneObject> weaponEquipped;
    Engine::Ref<Game::Character::PlayerAttack::WeaponObject> weaponObject;

private:
    void Listen();
    void OnRecordEquipped(const EquipController::ItemRecordPtr& record, bool equipped,
                          const EquipController::BalancePtr& balance);

    Engine::Ref<EquipController> listened_;
    Engine::EventToken token_;
};

}  // namespace Game::Character::EquipSystem
