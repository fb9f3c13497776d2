// The persistence of entity components over real slot files: the tables, restoring an entity from
// its rows, deleting and writing rows as components leave, the snapshot on save and its commit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "EntityWorld.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Components/SpawnIdComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "engine/scenes/SceneManager.h"

using namespace EntityTests;
using namespace Game::Core::Development::Components;
using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Systems::BattleSystem;
using Patterns::ECS::AbstractComponent;
using Strings = std::vector<std::string>;

namespace {

// Runs component state through a real slot file and back. The usual path is to spawn entities,
// call Save, which raises the save event and then commits, call Restart, which drops whatever was
// not committed, and spawn the same id again; the next Frame fills in the stored components.
// Columns and Rows read through a connection of their own, so they see committed data only. That
// is why many checks need a commit first.
class Persistence : public EntityWorld {
protected:
    // The column declarations of a table, "Name type" in table order.
    Strings Columns(const std::string& table) {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + DataBaseManager::GetGameDataBaseName(1),
                                        Engine::Sql::ReadOnly);
        Strings out;
        auto& s = c.Prepare("select name, lower(type), pk from pragma_table_info(?)");
        s.Bind(1, Engine::Sql::SqlValue(table));
        while (s.Step())
            out.push_back(std::string(s.Text(0)) + " " + std::string(s.Text(1)) + (s.Int64(2) ? " key" : ""));
        return out;
    }
};

TEST_F(Persistence, SixTablesAreMadeInTheFixedOrderFromWhatEachClassDeclares) {
    Engine::Sql::SQLiteConnection c(temp.Str() + "/1VirerovOvozOzorizuz.db", Engine::Sql::ReadOnly);
    Strings created;
    // Rows of sqlite_master are numbered as tables are added, so ordering by rowid gives the order
    // of creation.
    auto& s =
        c.Prepare("select name from sqlite_master where type = 'table' and name like '%Component' order by rowid");
    while (s.Step()) created.emplace_back(s.Text(0));
    EXPECT_EQ(created, (Strings{"RespawnTimerComponent", "TransformComponent", "TameComponent", "SpawnIdComponent",
                                "HealthComponent", "DeadComponent"}));
    EXPECT_EQ(Columns("RespawnTimerComponent"), (Strings{"GameId integer key", "DestroyTime bigint"}));
    EXPECT_EQ(Columns("TransformComponent"),
              (Strings{"GameId integer key", "PositionX float", "PositionY float", "PositionZ float", "RotationX float",
                       "RotationY float", "RotationZ float", "RotationW float"}));
    EXPECT_EQ(Columns("TameComponent"), (Strings{"GameId integer key", "GroupId integer"}));
    EXPECT_EQ(Columns("SpawnIdComponent"), (Strings{"GameId integer key", "SpawnId varchar"}));
    EXPECT_EQ(Columns("HealthComponent"), (Strings{"GameId integer key", "Health float"}));
    // The marker holds no data of its own, so the presence of a row is the whole state.
    EXPECT_EQ(Columns("DeadComponent"), (Strings{"GameId integer key"}));
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(Persistence, AnEntityGetsItsStoredComponentsFilledInBeforeTheyAreAnnounced) {
    GameEntity* deer = Spawn<DamageReceiver, TransformComponent, HealthComponent>("Deer", 5);
    deer->Get<TransformComponent>()->SetPosition({1.5f, 2.25f, -3.0f});
    deer->Get<TransformComponent>()->SetRotation({0.0f, 0.71f, 0.0f, 0.7f});
    deer->Get<HealthComponent>()->SetHealth(40.0f);
    Save();
    Restart();

    Strings trace;
    auto life = std::make_shared<int>(0);
    GameEntity::OnComponentAdded().Add(life, [&](AbstractComponent* c) {
        // Notes the value at the moment of the event. Had the component been announced before its
        // row was read, the trace would show a default instead of 2.25.
        if (auto* t = dynamic_cast<TransformComponent*>(c))
            trace.push_back("added transform y " + std::to_string(t->PositionY()));
        if (auto* h = dynamic_cast<HealthComponent*>(c)) trace.push_back("added health " + std::to_string(h->Health()));
    });
    SerializationSystem::OnComponentDeserialized().Add(
        life, [&](AbstractComponent* c) { trace.push_back(std::string("restored ") + c->Type().name); });
    // Only the receiver and the id are given; the transform and the health have to come from the
    // rows of id 5.
    GameEntity* again = Spawn<DamageReceiver>("Deer", 5);
    EXPECT_TRUE(trace.empty());  // restored on the systems' next run
    Frame();
    // Components are restored one at a time, each announced and then reported as restored before
    // the next begins. The transform comes before the health, as in the table order.
    EXPECT_EQ(trace, (Strings{"added transform y 2.250000", "restored TransformComponent", "added health 40.000000",
                              "restored HealthComponent"}));
    auto* transform = again->Get<TransformComponent>();
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->Position(), Engine::Vector3(1.5f, 2.25f, -3.0f));
    EXPECT_FLOAT_EQ(transform->RotationY(), 0.71f);
    // The restored health also reaches the receiver, which started this run with its own default.
    EXPECT_FLOAT_EQ(again->Get<DamageReceiver>()->MetricHealth(), 40.0f);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(Persistence, AStoredDeathMarkerComesBackAndReachesTheSystemsAsAtDeath) {
    Spawn<BattleSystem::DeadComponent>("Birch", 6);
    Save();
    Restart();
    // The collection exists before the entity, so it can only know the marker through the
    // announcement made during the restore.
    Patterns::ECS::ComponentCollection<BattleSystem::DeadComponent> dead;
    GameEntity* birch = Spawn<>("Birch", 6);
    Frame();
    EXPECT_TRUE(birch->HasComponent<BattleSystem::DeadComponent>());
    EXPECT_EQ(dead.GetComponent(birch), birch->Get<BattleSystem::DeadComponent>());
}

TEST_F(Persistence, ARemovedComponentLosesItsRowAtOnceAndASaveDoesNotBringItBack) {
    GameEntity* boar = Spawn<HealthComponent, SpawnIdComponent>("Boar", 12);
    boar->Get<SpawnIdComponent>()->SetSpawnId("Boar");
    Save();
    EXPECT_EQ(Rows("HealthComponent", "GameId = 12"), 1);
    // The row goes with the component. The Save that follows commits the deletion and must not
    // write the row again, while the sibling's row for id 12 stays.
    boar->Delete<HealthComponent>();
    Save();
    Restart();
    EXPECT_EQ(Rows("HealthComponent"), 0);
    EXPECT_EQ(Rows("SpawnIdComponent", "GameId = 12 and SpawnId = 'Boar'"), 1);
}

TEST_F(Persistence, ADestroyedEntityWritesItsRowsWithoutASave) {
    GameEntity* crab = Spawn<TransformComponent, RespawnTimerComponent>("Crab", 9);
    crab->Get<RespawnTimerComponent>()->SetDestroyTime(638000000000000000LL);
    // Closes earlier work without raising the save event, so the crab's rows can only come from
    // its destruction below.
    Db()->CommitTransactions();
    crab->Get<TransformComponent>()->SetPosition({1.0f, 2.0f, 3.0f});
    runtime->Destroy(crab->Owner());
    // The destruction and the writing of the rows happen in this frame, and the position stored is
    // the one set just before, not an older one.
    Frame();
    Db()->CommitTransactions();  // whoever commits next makes the rows durable
    Restart();
    GameEntity* back = Spawn<>("Crab", 9);
    Frame();
    ASSERT_NE(back->Get<TransformComponent>(), nullptr);
    EXPECT_EQ(back->Get<TransformComponent>()->Position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(back->Get<RespawnTimerComponent>()->DestroyTime(), 638000000000000000LL);
}

TEST_F(Persistence, ASaveCommitsEveryPendingWriteOfEveryOwner) {
    // Ends the transaction left from opening the game, so everything pending at the Save below was
    // written by this test.
    Db()->CommitTransactions();
    ASSERT_TRUE(Db()->CanBegin());
    Spawn<HealthComponent>("Stag", 3)->Get<HealthComponent>()->SetHealth(7.0f);
    DataBaseManager::DataBasePrefs()->WriteKey("OTHER_OWNER", 5);  // another owner's write, not committed
    Save();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, Db()->FilePath()));
    Restart();
    // The key belongs to another owner and never took part in the save event; it survives because
    // all owners share the one commit.
    EXPECT_EQ(DataBaseManager::DataBasePrefs()->GetKey<int>("OTHER_OWNER"), 5);
    EXPECT_EQ(Rows("HealthComponent", "GameId = 3 and Health = 7"), 1);
}

TEST_F(Persistence, RestoringIntoAnExistingTameComponentClearsItsRunTimeLinks) {
    Spawn<TameComponent>("Pet", 14)->Get<TameComponent>()->SetGroupId(3);
    Save();
    Restart();
    // The component is already there when the restore runs, so the row is read into this same
    // instance instead of a second one being added.
    GameEntity* pet = Spawn<TameComponent, HealthComponent>("Pet", 14);
    auto* tame = pet->Get<TameComponent>();
    // The links are set before the frame so that the restore has something to clear; they belong
    // to a running game and have no column in the table.
    tame->SetTameUIController(
        Engine::SceneObject::Create("TameCanvas")->AddComponent<Scripts::Game::UI::SmartAITameUIController>());
    tame->SetHealth(std::make_shared<Game::Environment::SmartAI::StatDecorator>(nullptr, 100.0f));
    tame->SetHunger(std::make_shared<Game::Environment::SmartAI::StatDecorator>(nullptr, 10.0f));
    Frame();
    EXPECT_EQ(tame->GroupId(), 3);
    EXPECT_EQ(tame->TameUIController(), nullptr);
    EXPECT_EQ(tame->Health(), nullptr);
    EXPECT_EQ(tame->Hunger(), nullptr);
    EXPECT_EQ(pet->Get<TameComponent>(), tame);
}

TEST_F(Persistence, ARowThatFailsToWriteIsLoggedFailsTheSaveAndTheRestIsStillWritten) {
    // The trigger refuses only the health row of id 6, which leaves one failure among rows that
    // must still succeed: Elk's health and Moose's transform.
    Db()->Connection()->Execute(
        "create trigger refuse before insert on HealthComponent when new.GameId = 6 "
        "begin select raise(abort, 'disk says no'); end");
    Db()->CommitTransactions();
    Spawn<HealthComponent>("Elk", 5);
    Spawn<HealthComponent, TransformComponent>("Moose", 6);
    DataBaseManager::DataBasePrefs()->WriteKey("OTHER_OWNER", 1);
    Save();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Serialization] Cant Serialize HealthComponent of GameId 6: "));
    // The summary is logged besides the error for the single row. It reports the save as failed,
    // but the commit still runs, as the rows and the key checked after Restart show.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "1 component row could not be written (the first a "));
    Restart();
    EXPECT_EQ(Rows("HealthComponent"), 1);
    EXPECT_EQ(Rows("HealthComponent", "GameId = 5"), 1);
    EXPECT_EQ(Rows("TransformComponent", "GameId = 6"), 1);
    EXPECT_TRUE(DataBaseManager::DataBasePrefs()->HasKey("OTHER_OWNER"));
}

TEST_F(Persistence, AnIslandUnloadedWhileTheGameStaysWritesItsEntities) {
    Engine::SceneManager scenes(*runtime);
    scenes.AddScene("Island", [](Engine::Scene&) {
        Engine::SceneObject* wolf = Engine::SceneObject::Create("Wolf");
        wolf->AddComponent<GameIdComponent>()->SetHandlerId(21);
        // The position is set before the entity is added. Its X of 4 and Z of 6 are what the final
        // query looks for.
        wolf->AddComponent<TransformComponent>()->SetPosition({4.0f, 5.0f, 6.0f});
        wolf->AddComponent<GameEntity>();
    });
    // Additive loading keeps the game scene and its persistence system alive, so there is
    // something left to write the wolf when only the island goes.
    scenes.LoadScene("Island", Engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(scenes.IsLoaded("Island"));
    Db()->CommitTransactions();
    // Loading the island and committing writes nothing, so the row found at the end must come from
    // the unload.
    EXPECT_EQ(Rows("TransformComponent"), 0);
    scenes.UnloadSceneAsync("Island");
    Frames(2);
    ASSERT_FALSE(scenes.IsLoaded("Island"));
    // Unloading writes the row but does not commit it, and Rows could not see it before this.
    Db()->CommitTransactions();
    EXPECT_EQ(Rows("TransformComponent", "GameId = 21 and PositionX = 4 and PositionZ = 6"), 1);
}

TEST_F(Persistence, EntitiesWithoutAUsableIdAreReportedAndStoredUnderZero) {
    // Depends on the identity system being first in the runner's list. With it in place the bush
    // would get its instance id and never stay at 0.
    runner->_systems.erase(runner->_systems.begin());  // no identity system: ids stay as created
    GameEntity* bush = Spawn<HealthComponent>("Bush", 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Deserialize Skipped Coz : GameId 0 Bush"));
    // An id of 0 is refused before queueing, so the next line calls the restore directly to reach
    // its own check.
    EXPECT_EQ(persistence->QueuedCount(), 0u);
    persistence->DeserializeEntity(bush, nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Serialization] Cant Deserialize 0 GameID: Bush"));
    Save();
    // The save does not share that refusal: the component is written under 0, so several entities
    // without an id would compete for one row.
    EXPECT_EQ(Rows("HealthComponent", "GameId = 0"), 1);

    persistence->SerializeTestCommand();  // a component on no object is no state
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cant Serialize Null Component: RespawnTimerComponent"));
    EXPECT_EQ(Rows("RespawnTimerComponent"), 0);
}

}  // namespace
