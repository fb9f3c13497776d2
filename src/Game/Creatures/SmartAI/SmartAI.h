#pragma once
// A creature: an environment object whose behaviour row gives it its modules (target, move, attack,
// group member) and a behaviour machine of its own (the creature system attaches them).
//
// - Modules: `GroupPart`, `Target` and `Move` are cached as handles and looked up again once the
//   cached one is gone; `Attack` is looked up on every call. Any may be none.
// - Creation hook: the entity's creation (modules bound, the systems' `OnEntityCreate`, the component
//   announcements), then `SetActive(true)`.
// - `SetActive(state)`, in order: `Initialize()` (the environment object's); the object's active
//   flag; the target module (created when missing) cleared; the move module's `SetActive`; this
//   component's enabled flag.
// - A hit: by the player, the target panel shows `DisplayName`; with a damager, the damager object's
//   damage receiver (none without one) goes to the target module. No drop by damage.
// - Death: with a killer, `OnDestroyedEvent(entity, killer)` and the log "SmartAI : {0} Killed by :
//   {1}" (both objects' names); then `OnDieHandler`. No fade, no despawn: the body stays to be looted.
// - Drop processed: `OnDestroyHandler` at once; a carcass (whole health one drop period) is then left to
//   the destroy system, which removes it with its respawn timer for the slot; any other goes back to
//   the pool at once, with no pick-up test and no fade.
// - `Reset()`: forgets the cached modules and binds the modules again.
// - `SaveHandler(id)` (called by nothing): one "SmartAISaveData" row of group -1 whose `RespawnTime` is
//   the game clock + `SourceBalance.RespawnTime` s (invariant date text), insert-or-replace.
//   `LoadHandler(id)`: nothing for a member of a group; otherwise the row of that `HandlerId` with a
//   respawn time at or after the clock destroys the object. A time that does not parse is logged
//   (naming the row's id and the text) and counts as none.
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Environment/EnvironmentObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class SmartAI : public EnvironmentObject {
public:
    SmartAI() = default;
    // A copy (a template's) keeps no cached module and no subscriber.
    SmartAI(const SmartAI& other) : EnvironmentObject(other) {}

    Modules::AIGroupMember* GroupPart();
    Modules::SmartAITarget* Target();
    Modules::SmartAIMove* Move();
    Modules::SmartAIAttack* Attack() { return Get<Modules::SmartAIAttack>(); }

    void SetActive(bool state);
    void OnCreate() override;
    void Reset() override;
    void ListenDamageReceived(const AttackData& attackData, Engine::Transform* damager) override;
    void ListenDie(Game::CombatSystem::DamageReceiver* receiver, Engine::Transform* killer) override;
    void ListenDropProcessed() override;

    void SaveHandler(std::int32_t handlerId);
    void LoadHandler(std::int32_t handlerId);

    Engine::Event<SmartAI*> OnDieHandler;

private:
    Engine::Ref<Modules::AIGroupMember> _groupPart;
    Engine::Ref<Modules::SmartAITarget> _target;
    Engine::Ref<Modules::SmartAIMove> _move;
};

ENGINE_TYPE(SmartAI, "Game.Environment.SmartAI.SmartAI").Base<EnvironmentObject>();

}  // namespace Game::Environment::SmartAI
