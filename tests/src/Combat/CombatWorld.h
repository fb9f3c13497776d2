#pragma once
// The entity world of the game scene with its combat systems: an architecture root (the bus), the
// persistence over a real slot file, then the battle, dissolve and destroy systems in the game's
// order. `World(...)` makes world objects with a balance; `Hit(...)` sends one hit.
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "../Entities/EntityWorld.h"
#include "AppRoot/ApplicationManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"

namespace CombatTests {

using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Components::BalanceHandlerComponent;
using Game::Core::Development::Systems::BattleSystem;
using Game::Core::Development::Systems::DestroySystem;
using Game::Core::Development::Systems::DissolveSystem;
using Game::DataBase::Classes::AttackData;
using Game::DataBase::Classes::SourceBalance;
using Patterns::ECS::GameEntity;

// A design database "BalanceUltimate.db" in `folder` with the armour table and the given rows
// (SQL value lists), as the packaged one would have it.
inline void WriteDesignDatabase(const std::string& folder, const std::string& armourRows = {}) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((folder + "/BalanceUltimate.db").c_str(), &db), SQLITE_OK);
    std::string sql =
        "create table if not exists \"ArmourBalance\"(\"Source\" varchar, \"PierceDefence\" float, \"SlashDefence\" "
        "float,"
        " \"CrushDefence\" float, \"DamageAbsorption\" float);";
    if (!armourRows.empty()) sql += "insert into \"ArmourBalance\" values " + armourRows + ";";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

inline AttackData Attack(float damage, float staminaDamage = 0.0f) {
    AttackData a;
    a.DamageScores = damage;
    a.StaminaDamage = staminaDamage;
    a.Pierce = a.Slash = a.Crush = 100.0f;
    return a;
}

inline std::shared_ptr<SourceBalance> Balance(const std::string& name, int maxHealth, float dropPeriod = -1.0f) {
    auto b = std::make_shared<SourceBalance>(name);
    b->SetMaxHealth(maxHealth);
    b->SetDisplayName(name + "Display");
    b->SetDropPeriod(dropPeriod);
    return b;
}

// Counts the bus messages of one type; `trace` (when given) gets `label` for each.
template <class M>
class BusProbe {
public:
    BusProbe(Architecture::EventManager::EventManager& bus, std::vector<std::string>* trace = nullptr,
             std::string label = {})
        : trace_(trace), label_(std::move(label)) {
        bus.SubscribeTo(self_, &BusProbe::On);
    }
    void On(M& message) {
        seen.push_back(message);
        if (trace_) trace_->push_back(label_);
    }
    std::vector<M> seen;

private:
    std::shared_ptr<BusProbe> self_{this, [](BusProbe*) {}};  // a weak handle for the bus, not an owner
    std::vector<std::string>* trace_;
    std::string label_;
};

class CombatWorld : public EntityTests::EntityWorld {
protected:
    CombatWorld()
        : EntityWorld({[] {
                           WriteDesignDatabase(Engine::Paths::PersistentFolder());
                           Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
                       },
                       [](Engine::SceneObject& systems) {
                           systems.AddComponent<BattleSystem>();
                           systems.AddComponent<DissolveSystem>();
                           systems.AddComponent<DestroySystem>();
                       }}) {
        Frame();
        log.Clear();  // the bare root's own complaints (no settings, no services)
    }

    BattleSystem* Battle() const { return runner->GetSystem<BattleSystem>(); }
    Architecture::EventManager::EventManager& Bus() const {
        return *Architecture::Core::AbstractArchitectureManager::Instance()->EventManager();
    }

    // A world object with a balance record (before its creation hook), a game id and `Parts`.
    template <class... Parts>
    GameEntity* World(const std::string& name, std::shared_ptr<SourceBalance> balance, std::int32_t id) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
        if (balance) object->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(std::move(balance));
        (object->AddComponent<Parts>(), ...);
        // A part that is an entity kind itself (the player object) is the entity.
        if (auto* entity = object->GetComponent<GameEntity>()) return entity;
        return object->AddComponent<GameEntity>();
    }
    // The attacker: an entity with no balance.
    GameEntity* Attacker(const std::string& name = "Hunter") { return Spawn(name); }

    static DamageReceiver* ReceiverOf(GameEntity* e) { return e->Get<DamageReceiver>(); }
    static void Hit(GameEntity* sender, GameEntity* target, const AttackData& a) {
        ReceiverOf(target)->SendDamage(sender, a, nullptr);
    }
};

}  // namespace CombatTests
