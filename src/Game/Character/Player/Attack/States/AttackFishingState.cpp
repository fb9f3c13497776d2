/*
 * Keeps its cork in the inherited shell slot, so the ranged state's DespawnShell also serves to
 * give the cork back. The throw carries a callback that leads to ProcessThrow, which either starts
 * fishing or returns the cork. The break event is reached through a static accessor and its
 * handler captures this, so breakToken_ has to be removed on exit and again on destruction.
 */
#include "Game/Character/Player/Attack/States/AttackFishingState.h"

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Fishing/FishingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Character::PlayerAttack {

AttackFishingState::~AttackFishingState() { Game::Fishing::FishingManager::OnFishingBreak().Remove(breakToken_); }

Game::CorkBehaviour* AttackFishingState::Cork() const {
    return dynamic_cast<Game::CorkBehaviour*>(_spawnedShell.Get());
}

// With neither a cork nor running fishing there is nothing to wait for, so the state ends even
// while IsActive is still true.
bool AttackFishingState::IsEnded() {
    auto* fishing = Game::Fishing::FishingManager::Instance();
    if ((fishing && fishing->IsActive()) || Cork()) return !IsActive();
    return true;
}

void AttackFishingState::Enter() {
    RangeAttackState::Enter();
    auto& onBreak = Game::Fishing::FishingManager::OnFishingBreak();
    // Dropping the old token first keeps a repeated Enter from leaving two handlers on the event.
    onBreak.Remove(breakToken_);
    breakToken_ = onBreak.Add([this] { Exit(); });
    CreateSupply();
}

void AttackFishingState::Invoke() {
    Game::CorkBehaviour* cork = Cork();
    Engine::Transform* spawnDot = _shellSpawnDot.Get();
    if (cork && spawnDot) cork->LineSetActive({cork->GetTransform().Position(), spawnDot->Position()});
}

void AttackFishingState::Exit() {
    Game::Fishing::FishingManager::OnFishingBreak().Remove(breakToken_);
    breakToken_ = {};
    RangeAttackState::Exit();
}

Game::CorkBehaviour* AttackFishingState::CreateSupply() {
    Engine::Transform* parent = _shellSpawnDot.Get();
    const SupplyPtr supply = EquippedSupply();
    if (!parent || !supply) return nullptr;
    // The slot holds a single shell; overwriting it without this would lose the only reference
    // used to give the old cork back.
    DespawnShell();
    Game::RigidbodyShellBehaviour* shell = TakeShell(*supply, *parent);
    auto* cork = dynamic_cast<Game::CorkBehaviour*>(shell);
    // A shell of another kind has already left the pool, so it is returned here instead of staying
    // under the spawn point.
    if (shell && !cork) GiveBack(shell);
    if (!cork) return nullptr;
    cork->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    cork->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    _spawnedShell = cork;
    cork->SetActive(false);
    return cork;
}

void AttackFishingState::ProcessAttackActive(bool /*state*/, int /*i*/) {
    Game::CorkBehaviour* cork = Cork();
    if (!cork) cork = CreateSupply();
    if (!cork) return;
    cork->GetTransform().SetParent(nullptr, true);
    if (auto* trigger = cork->Condition()) trigger->Mask = CorkLayers;
    const Engine::Vector3 velocity = cork->GetTransform().TransformDirection(cork->LaunchImpulse);
    // The cork may land after this state is destroyed. The weak pointer then fails to lock and the
    // hit is ignored, where a captured this would dangle.
    std::weak_ptr<RangeAttackState> self = weak_from_this();
    cork->Throw(velocity, [self](Game::RigidbodyShellBehaviour* hit, Engine::Transform* transform) {
        if (auto state = std::static_pointer_cast<AttackFishingState>(self.lock())) state->ProcessThrow(hit, transform);
    });
}

void AttackFishingState::ProcessThrow(Game::RigidbodyShellBehaviour* cork, Engine::Transform* transform) {
    if (!Engine::Exists(cork) || !transform) return;
    cork->SetActive(false);
    Engine::Debug::Log("ProcessThrow " + transform->Owner()->Name());
    WaterFound = transform->Owner()->GetComponent<Game::Drop::DropModule>();
    if (!WaterFound) {
        DespawnShell();
        return;
    }
    WearWeapon(1);
    if (auto* fishing = Game::Fishing::FishingManager::Instance()) fishing->StartFishing();
}

}  // namespace Game::Character::PlayerAttack
