/*
 * Turns weapon announcements from the equipment controller into a visible model, animator values
 * and hand IK. Listen keeps at most one subscription, and the handler reduces an announcement to a
 * weapon or null for EquipWeapon, which strips the old model, sets the parameters and builds the
 * new one. The references to the shown model and its WeaponObject are the state carried between
 * calls.
 */
#include "Game/Character/EquipSystem/EquipVisualController.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

ENGINE_TYPE(EquipVisualController, "Game.Character.EquipSystem.EquipVisualController");

namespace {
// Parameters are addressed by the hash of their name, so the spelling, EquipedHand included, must
// match the animator's parameter exactly.
const int kAttackState = Engine::Animator::StringToHash("AttackState");
const int kAttackType = Engine::Animator::StringToHash("AttackType");
const int kEquipedHand = Engine::Animator::StringToHash("EquipedHand");
}  // namespace

Engine::Animator* EquipVisualController::Animator() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void EquipVisualController::OnEnable() { Listen(); }

void EquipVisualController::OnStart() { Listen(); }

// Removes from the controller remembered in listened_, since Instance() may by then be another one
// or none.
void EquipVisualController::OnDisable() {
    if (EquipController* controller = listened_.Get()) controller->OnRecordEquipped.Remove(token_);
    listened_ = nullptr;
    token_ = {};
}

void EquipVisualController::Listen() {
    EquipController* controller = EquipController::Instance();
    if (!controller || listened_ == controller) return;
    // The old subscription goes before token_ is overwritten, because that token is the only
    // handle for removing it.
    if (EquipController* old = listened_.Get()) old->OnRecordEquipped.Remove(token_);
    listened_ = controller;
    token_ = controller->OnRecordEquipped.Add(this, &EquipVisualController::OnRecordEquipped);
}

void EquipVisualController::OnRecordEquipped(const EquipController::ItemRecordPtr& /*record*/, bool equipped,
                                             const EquipController::BalancePtr& balance) {
    // The cast also gives null for a null balance, so records without one stop here.
    const auto* weapon = dynamic_cast<const Weapon*>(balance.get());
    if (!weapon) return;
    EquipWeapon(equipped ? weapon : nullptr);
}

void EquipVisualController::EquipWeapon(const Weapon* weapon) {
    if (Engine::SceneObject* shown = weaponEquipped.Get()) {
        // The trail and follower go before the next model comes; the hit trigger forgets its listeners.
        if (auto* old = weaponObject.Get()) old->Dispose();
        if (auto* trigger =
                shown->GetComponentInChildren<Patterns::Portable::GameConditions::TriggerEnterCondition>(true))
            trigger->ClearEvents();
        Patterns::Pool::SmartPool::Instance()->Despawn(shown);
    }
    // Cleared before the new model is built, because CreateWeaponInstance can return early and the
    // hand must then read as empty.
    weaponEquipped = nullptr;
    weaponObject = nullptr;
    UpdateViewParameters(weapon);
    if (weapon) CreateWeaponInstance(*weapon);
}

void EquipVisualController::UpdateViewParameters(const Weapon* weapon) {
    // Attack type 2 gives AttackState 2.0, AttackType 2 and EquipedHand 1; a weapon of type 0
    // differs from no weapon only in EquipedHand.
    const int attackType = weapon ? static_cast<int>(weapon->AttackType()) : 0;
    if (Engine::Animator* animator = Animator()) {
        animator->SetFloat(kAttackState, static_cast<float>(attackType));
        animator->SetInteger(kAttackType, attackType);
        animator->SetInteger(kEquipedHand, weapon ? 1 : 0);
    }
    if (Game::Character::IK::HandsIKManager* ik = _IkManager.Get()) ik->SetActivePair(weapon);
}

// Expects an empty hand: it overwrites both references without despawning what they held.
void EquipVisualController::CreateWeaponInstance(const Weapon& weapon) {
    const PrefabsManager* prefabs = PrefabsManager::Instance();
    Engine::SceneObject* prefab = prefabs ? prefabs->GetWeaponPrefab(weapon.Name()) : nullptr;
    Engine::SceneObject* copy = prefab ? Patterns::Pool::SmartPool::Instance()->Spawn(prefab) : nullptr;
    if (!copy) {
        Engine::Debug::LogError("There is No Weapon Model. Balance Name:" + weapon.Name(), this);
        return;
    }
    Engine::Transform& t = copy->GetTransform();
    t.SetParent(RightHand.Get(), false);
    // A pooled copy may still carry the pose of its last use, so position, rotation and scale are
    // all written again.
    t.SetLocalPosition(Engine::Vector3::Zero());
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(Engine::Vector3::One());
    Extensions::TransformExtensions::SetLayerRecursive(copy, WeaponLayer);
    weaponEquipped = copy;
    weaponObject = copy->GetComponent<Game::Character::PlayerAttack::WeaponObject>();
    if (auto* object = weaponObject.Get()) object->Initialize();
}

}  // namespace Game::Character::EquipSystem
