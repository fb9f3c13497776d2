/*
 * Drives a creature from activation through damage and death to its removal, and records when it
 * may return. Creation ends in SetActive(), which brings the object, its modules and this
 * component to the same state. Damage goes to the target module, found through cached handles that
 * Reset() clears. Death only raises events; removal waits for ListenDropProcessed(). SaveHandler()
 * stores a respawn moment that LoadHandler() compares with the same game clock.
 */
#include "Game/Creatures/SmartAI/SmartAI.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Game/UI/TargetInfoUIController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI {

namespace {

// The cached module while it lives, else the entity's current one (cached again).
template <class M>
M* Cached(Engine::Ref<M>& cache, Patterns::ECS::GameEntity& entity) {
    // A look-up that finds nothing leaves the handle empty, so a module added later is found on
    // the next call.
    if (!cache) cache = entity.Get<M>();
    return cache.Get();
}

}  // namespace

Modules::AIGroupMember* SmartAI::GroupPart() { return Cached(_groupPart, *this); }
Modules::SmartAITarget* SmartAI::Target() { return Cached(_target, *this); }
Modules::SmartAIMove* SmartAI::Move() { return Cached(_move, *this); }

void SmartAI::SetActive(bool state) {
    Initialize();
    Owner()->SetActive(state);
    // The target module is created if missing, so every activated creature has one, while a
    // missing move module is simply skipped.
    GetOrCreate<Modules::SmartAITarget>()->SetActive(state);
    if (auto* move = Move()) move->SetActive(state);
    SetEnabled(state);
}

void SmartAI::OnCreate() {
    EnvironmentObject::OnCreate();
    SetActive(true);
}

void SmartAI::Reset() {
    // Cleared before the base reset, so a look-up made during it cannot return a module from the
    // creature's previous use.
    _groupPart = nullptr;
    _target = nullptr;
    _move = nullptr;
    EnvironmentObject::Reset();
}

void SmartAI::ListenDamageReceived(const AttackData& /*attackData*/, Engine::Transform* damager) {
    // The panel needs a balance record for the name, but the target module below needs only a
    // damager, so a creature without a record still registers its enemy.
    if (IsPlayerAttack(damager) && SourceBalance())
        if (auto* panel = Game::UI::TargetInfoUIController::Instance()) panel->SetName(SourceBalance()->DisplayName());
    if (!damager) return;
    if (auto* target = Target())
        target->AddEnemyByDamage(damager->Owner()->GetComponent<Game::CombatSystem::DamageReceiver>());
}

void SmartAI::ListenDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* killer) {
    if (killer) {
        OnKilledInvoke(killer);
        Engine::Debug::Log("SmartAI : " + Owner()->Name() + " Killed by : " + killer->Owner()->Name(), this);
    }
    // Raised for deaths without a killer too, and after the kill event when there is one.
    OnDieHandler.Raise(this);
}

void SmartAI::ListenDropProcessed() {
    // A carcass (its whole health one drop period) is removed by the destroy system once the drop is
    // announced, which keeps its respawn timer for the slot; despawning it here first would lose that.
    const Record& balance = SourceBalance();
    // A creature without a balance record cannot be told to be a carcass and takes the ordinary
    // path below.
    if (balance && balance->MaxHealth() >= 1 && !balance->IsRegularDrop()) {
        OnDestroyHandler.Raise();
        return;
    }
    EnvironmentDestroy();
}

void SmartAI::SaveHandler(std::int32_t /*handlerId*/) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[SmartAI] No slot database: " + Owner()->Name() + " is not saved", this);
        return;
    }
    auto row = std::make_shared<SmartAISaveData>(this, -1);
    const float seconds = SourceBalance() ? SourceBalance()->RespawnTime() : 0.0f;
    // Stores the moment of return, not a remaining time: clock 10:00:00 and 90 seconds give
    // 10:01:30. Without a balance record the moment is now.
    row->RespawnTime = ::Systems::TimeManager::TimeManager::RuntimeTime().AddSeconds(seconds).ToString();
    db->WriteSingle(row, true);
}

void SmartAI::LoadHandler(std::int32_t handlerId) {
    if (auto* member = GroupPart(); member && member->Group()) return;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    std::shared_ptr<SmartAISaveData> row;
    try {
        row =
            db->GetRecord<SmartAISaveData>([handlerId](const SmartAISaveData& r) { return r.HandlerId == handlerId; });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[SmartAI] The creature rows cannot be read: ") + e.what(), this);
        return;
    }
    // Rows built from an entity have no respawn time until SaveHandler() sets one, so an empty
    // text means no return is pending.
    if (!row || row->RespawnTime.empty()) return;
    const auto respawn = Engine::DateTime::Parse(row->RespawnTime);
    if (!respawn) {
        Engine::Debug::LogError(
            "[SmartAI] Row " + std::to_string(row->HandlerId) + ": respawn time is not a date: " + row->RespawnTime,
            this);
        return;
    }
    // The moment itself still counts as too early: with 10:01:30 stored, the object is destroyed
    // at 10:01:30 and kept at 10:01:31.
    if (::Systems::TimeManager::TimeManager::RuntimeTime() <= *respawn) Engine::Runtime::Current().Destroy(Owner());
}

}  // namespace Game::Environment::SmartAI
