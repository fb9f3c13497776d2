// The entity systems around world objects: periodic and carcass drops, the balance cache, upgrade rows,
// construction removal, hit sounds, respawn decisions, re-spawning stored entities and the reports.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/RespawnModule.h"
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"
#include "Game/Core/ECS/Systems/SpawnIdData.h"
#include "Game/Drop/DropInteraction.h"
#include "Services/ConcreteServices/Analytics/MobileAnalyticsBehaviour.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Wrappers/Analytics/Modules/BattleAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DropAnalyticsModule.h"
#include "platform/Analytics/AnalyticsRecorder.h"
#include "WorldScene.h"

using namespace WorldTests;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::MatrixManager;
using Game::BuildSystem::SerialObject;
using Game::DataBase::Classes::SourceBalance;
using Game::Drop::DropModule;

namespace {

// The probe `drops` is a member of this class, so it is built after the `WorldScene` constructor
// has finished and records no event from the scene's set-up. It also needs `root`, which `Bus()`
// dereferences, to exist by then.
class WorldSystems : public WorldScene {
protected:
    // Hands the entity a ready balance record through its handler, where `Object` goes by name
    // through a `BalanceIdComponent`. The entity component is added last, inside the batch, so the
    // record is already on the object when the entity joins. With id 0 the object gets no
    // `GameIdComponent` here.
    GameEntity* Handled(const std::string& name, std::shared_ptr<SourceBalance> balance, std::int32_t id = 0) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (id) object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        object->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(std::move(balance));
        return object->AddComponent<GameEntity>();
    }
    // Takes the sack from the pool by the drop manager's own template name, so the entity carries
    // whatever that template puts on it.
    GameEntity* SmartPoolSack() {
        Engine::SceneObject* sack =
            Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get(Game::Drop::DropManager::SackName));
        return sack->GetComponent<GameEntity>();
    }
    // The list is shared, not a private copy: tests erase from it and append to it, and the
    // systems are expected to read the edited rows.
    std::shared_ptr<Packages::SQLiteDatabase::TableList<SourceBalance>> DesignRows() {
        return Game::DataBase::DataBaseManager::BalanceDataBase()->Table<SourceBalance>();
    }
    CombatTests::BusProbe<DropSystem::DropProcessedEvent> drops{Bus()};
};

// Each player hit adds damage / 20 to the progress. A hit that finds the sum at 1 or more pays one
// drop and takes off exactly 1, and the rest is carried over. The hits total 116 against 1000
// health, so the stump outlives them and no death drop mixes in.
TEST_F(WorldSystems, PeriodicDropsGoToThePlayerOnePerHit) {
    auto stump = Handled("Stump", CombatTests::Balance("Stump", 1000, 20.0f));
    OneWood(stump);
    GameEntity* crab = Object("Crab", 0, false, false);
    struct Step {
        GameEntity* sender;
        float damage;
        int wood;
        float progress;
    };
    // Traced: 0.75 pays nothing; 0.75 + 0.75 = 1.5 pays one and leaves 0.5; 1.25 leaves 0.25. The
    // hit of 50 brings 2.75 but still pays only one, leaving 1.75, so the next hit of 1 pays again
    // (1.8 to 0.8). The crab's 20 would have added a full 1, yet progress and wood stay put
    // because the sender is not the player.
    const Step steps[] = {{player, 15, 0, 0.75f}, {player, 15, 1, 0.5f}, {player, 15, 2, 0.25f},
                          {player, 50, 3, 1.75f}, {player, 1, 4, 0.8f},  {crab, 20, 4, 0.8f}};
    for (const auto& s : steps) {
        Hit(s.sender, stump, s.damage);
        EXPECT_EQ(Wood(), s.wood) << s.damage;
        EXPECT_NEAR(stump->Get<DropPeriodComponent>()->DropProgress, s.progress, 1e-5f) << s.damage;
    }
    // One event per wood gained: the first hit and the crab's hit raise none.
    EXPECT_EQ(drops.seen.size(), 4u);
}

// The `BehaviourComponent` is what makes the rabbit a creature here. Its drop module appears at
// death, not at creation, and its removal waits until the loot has been taken.
TEST_F(WorldSystems, ACarcassIsLootedAfterDeathAndThenRemoved) {
    GameEntity* rabbit = Object<GameEntity, BehaviourComponent>("Rabbit", 7010);
    EXPECT_EQ(rabbit->Get<DropModule>(), nullptr) << "one drop, from the carcass";
    Hit(Object("Wolf", 0, false, false), rabbit, 100.0f);
    auto* module = rabbit->Get<DropModule>();
    ASSERT_NE(module, nullptr);
    auto* loot = module->Get<Game::Drop::DropInteraction>();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->IsActive());
    EXPECT_EQ(rabbit->Get<DestroyComponent>(), nullptr) << "a creature waits for its drop";
    // The drop table can be replaced only now, because the module did not exist before the death;
    // called earlier, `OneWood` would record a failure.
    OneWood(rabbit);
    // Taking the loot is what marks the carcass: the `DestroyComponent` that was absent above is
    // there right after this call, without a frame in between.
    module->AddOrDrop();
    EXPECT_EQ(Wood(), 1);
    EXPECT_NE(rabbit->Get<DestroyComponent>(), nullptr);
    // The reference turns false once the entity is destroyed, whereas the raw `rabbit` pointer
    // must not be used after the frames below.
    Engine::Ref<GameEntity> ref(rabbit);
    Frames(200);
    EXPECT_FALSE(ref);
}

TEST_F(WorldSystems, TheDropKindsAtCreation) {
    auto gathered = std::make_shared<SourceBalance>("Twigs");
    // A maximum health of -1 marks an object that is gathered and not broken, and it gets its drop
    // module at creation. The wall below has 100 health and no drop period, so it gets none.
    gathered->SetMaxHealth(-1);
    EXPECT_NE(Handled("Twigs", gathered)->Get<DropModule>(), nullptr) << "gathered only";
    EXPECT_EQ(Handled("Wall", CombatTests::Balance("Wall", 100))->Get<DropModule>(), nullptr) << "no drop";
    GameEntity* bare = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Bare");
        bare = object->AddComponent<GameEntity>();
        object->AddComponent<DropModule>();
    }
    // The module was added by hand, so its removal is checked only after a frame has run.
    Frame();
    EXPECT_EQ(bare->Get<DropModule>(), nullptr) << "no balance: its drop module goes";
    // A spill sack (no balance, a gather option) keeps the module that holds its items.
    EXPECT_NE(SmartPoolSack()->Get<DropModule>(), nullptr);
}

TEST_F(WorldSystems, TheBalanceCacheKeepsHitsAndMisses) {
    auto* first = Object("OakTree", 0)->Get<BalanceHandlerComponent>();
    ASSERT_NE(first->SourceBalance(), nullptr);
    EXPECT_EQ(first->SourceBalance()->MaxHealth(), 100);
    // The design row leaves the table: a second oak is answered from the cache.
    auto rows = DesignRows();
    std::erase_if(*rows, [](const auto& r) { return r->SourceName() == "OakTree"; });
    EXPECT_EQ(Object("OakTree", 0)->Get<BalanceHandlerComponent>()->SourceBalance(), first->SourceBalance());

    // An unknown name still yields a record, never null: it carries the name that was asked for
    // and a health of 0.
    auto* ghost = Object("Ghost", 0)->Get<BalanceHandlerComponent>();
    EXPECT_EQ(ghost->SourceBalance()->SourceName(), "Ghost");
    EXPECT_EQ(ghost->SourceBalance()->MaxHealth(), 0);
    auto row = CombatTests::Balance("Ghost", 70);
    // The real row arrives after the first lookup of this name, so a fresh search of the table
    // would find it.
    rows->push_back(row);
    EXPECT_NE(Object("Ghost", 0)->Get<BalanceHandlerComponent>()->SourceBalance(), row) << "the miss is cached";

    // An editor record stays for a missing id, not for an empty one.
    for (const std::string id : {"Crate", ""}) {
        BalanceHandlerComponent* handler = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create("Box");
            object->AddComponent<BalanceIdComponent>()->SetBalanceId(id);
            // The handler gets its record before the entity is added, as an object set up in the
            // editor would have it, so the balance lookup meets a record that is already there.
            handler = object->AddComponent<BalanceHandlerComponent>();
            handler->SetSourceBalance(CombatTests::Balance("Crate", 40));
            object->AddComponent<GameEntity>();
        }
        EXPECT_EQ(handler->SourceBalance()->MaxHealth(), id.empty() ? 0 : 40) << "id \"" << id << "\"";
    }
}

// Nothing here supplies the upgrade row: both ids come from the design data. The oak is in that
// data too, but it has no upgrade, so it gets no component at all instead of one with a null
// `Config`.
TEST_F(WorldSystems, AnUpgradableWallGetsItsRow) {
    auto* row = Object("CaneWall", 0)->Get<UpgradeBalanceComponent>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->Config, nullptr);
    EXPECT_EQ(row->Config->SourceObjectId, 15000005);
    EXPECT_EQ(row->Config->TargetObjectId, 15010006);
    EXPECT_EQ(Object("OakTree", 0)->Get<UpgradeBalanceComponent>(), nullptr) << "not an item";
    EXPECT_FALSE(log.Has("[GameConverter] Cant Find Name")) << "a world object that is no item is no fault";
}

// Three parts are removed in the same way and differ only in what owns their save row: a matrix,
// the part's own id, or nothing, since the crate has no id.
TEST_F(WorldSystems, ARemovedPartLeavesItsMatrixOrItsSaveRow) {
    auto* matrices = Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>();
    // The build component joins an entity that already exists, and the frame lets it start before
    // the matrix uses it. `P` cannot be deduced from the arguments, hence the explicit
    // `operator()` call for the foundation.
    auto part = [this]<class P = BuildObjectComponent>(const std::string& name, std::int32_t id) {
        GameEntity* e = Object(name, id, false, false);
        auto* build = e->Owner()->AddComponent<P>();
        Frame();
        return build;
    };
    BuildObjectComponent* inMatrix = part.operator()<BuildRootObject>("Foundation", 0);
    // With no neighbour and no dot, the element starts a new matrix. The foundation was created
    // with id 0, yet its `GameIdComponent` is read below, so it must have been given an id by
    // then.
    matrices->NewElement(nullptr, inMatrix, nullptr);
    ASSERT_NE(inMatrix->MatrixId(), 0);
    // Copied before the removal, so that the matrix can be looked up afterwards without asking the
    // removed part.
    const std::int32_t matrixId = inMatrix->MatrixId();
    BuildObjectComponent* free = part("Chest", 7020);
    BuildObjectComponent* nameless = part("Crate", 0);
    for (auto* p : {inMatrix, free})
        Db()->WriteSingle(
            std::make_shared<SerialObject>(p->Entity()->Get<GameIdComponent>()->HandlerId(), "X", *p->Owner()));
    const auto rowOf = [this](std::int32_t id) {
        return Db()->GetRecord<SerialObject>([id](const SerialObject& r) { return r.InstanceId == id; }) != nullptr;
    };
    const std::int32_t matrixPartId = inMatrix->Entity()->Get<GameIdComponent>()->HandlerId();
    for (auto* p : {inMatrix, free, nameless}) {
        // Pushing the event by hand runs the bus subscribers alone. The objects are not destroyed,
        // so `inMatrix` may still be used in the checks below.
        DestroySystem::ResetEntity e(p->Entity());
        Bus().PushEvent(e);
    }
    // The matrix outlives its only part: it is still found, but no cell holds the foundation any
    // more.
    ASSERT_NE(matrices->FindMatrixById(matrixId), nullptr);
    EXPECT_TRUE(matrices->FindMatrixById(matrixId)->FindIndexes(inMatrix).empty());
    EXPECT_TRUE(rowOf(matrixPartId)) << "a matrix part's row is the matrix's business";
    EXPECT_FALSE(rowOf(7020));
    EXPECT_TRUE(log.Has("[BuildingSystem] Crate has no id: its save row is left as it is"));
}

// A wall that loses its foundation drops below the grid: the removal chain takes it, and its row.
TEST_F(WorldSystems, APartDroppedOutOfItsMatrixGoesWithItsRow) {
    auto* matrices = Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>();
    auto* root = Object("Foundation", 0, false, false)->Owner()->AddComponent<BuildRootObject>();
    // The build types are set before the frame and before `NewElement`, so the parts are already a
    // foundation and a wall when they are placed.
    root->BuildType = Game::BuildSystem::BuildType::Foundation;
    auto* wall = Object("Wall", 0, false, false)->Owner()->AddComponent<BuildObjectComponent>();
    wall->BuildType = Game::BuildSystem::BuildType::Wall;
    Frame();
    ASSERT_TRUE(matrices->NewElement(nullptr, root, nullptr));
    SciptableObjects::Buildings::CarcassDot dot;
    // Places the wall one step along the first two axes from the foundation, inside the {0, 0, 0}
    // to {2, 2, 2} block that is searched at the end.
    dot.MatrixLocalDelta = {1, 1, 0};
    ASSERT_TRUE(matrices->NewElement(root, wall, &dot)) << log.Dump();
    const auto idOf = [](BuildObjectComponent* p) { return p->Entity()->Get<GameIdComponent>()->HandlerId(); };
    const std::int32_t rootId = idOf(root), wallId = idOf(wall);
    // The cast gives both elements of the list one pointer type; without it the list's type could
    // not be deduced.
    for (auto* p : {static_cast<BuildObjectComponent*>(root), wall})
        Db()->WriteSingle(std::make_shared<Game::BuildSystem::MatrixData>(idOf(p), "Part", *p->Owner()));
    const auto rowOf = [this](std::int32_t id) {
        return Db()->GetRecord<Game::BuildSystem::MatrixData>(
                   [id](const Game::BuildSystem::MatrixData& r) { return r.InstanceId == id; }) != nullptr;
    };
    // The wall is expected to be destroyed, so it is watched through a reference; its ids were
    // copied above for the same reason.
    Engine::Ref<Engine::SceneObject> wallObject = wall->Owner();

    // Only the foundation is marked. Whatever happens to the wall must follow from losing its
    // support.
    root->Entity()->CreateAndAdd<DestroyComponent>();
    // The removal runs in stages, first the foundation and then the wall that lost it, so one
    // frame is not relied on.
    for (int i = 0; i < 4; ++i) Frame();

    EXPECT_FALSE(rowOf(rootId));
    EXPECT_FALSE(rowOf(wallId)) << "the dropped wall's row goes with it";
    EXPECT_FALSE(wallObject) << "the dropped wall is removed\n" << log.Dump();
    // The matrix is looked up by its foundation's id and is still there after the foundation is
    // gone, with no occupied cell left.
    EXPECT_TRUE(matrices->FindMatrixById(rootId)->NotNullElementsPositions({0, 0, 0}, {2, 2, 2}).empty());
}

// Counts the calls and plays nothing, so the sound choice can be checked without an audio source.
class CountingAudio : public SciptableObjects::AudioEvents::AudioEvent {
public:
    ENGINE_SETTINGS_ASSET(CountingAudio)
    using AudioEvent::AudioEvent;
    void Play(Engine::AudioSource*) override { ++plays; }
    int plays = 0;
};

TEST_F(WorldSystems, HitSoundsByTheStruckObject) {
    auto* sounds = runner->GetSystem<BattleSoundSystem>();
    auto wood = std::make_shared<CountingAudio>("Wood"), stone = std::make_shared<CountingAudio>("Stone"),
         flesh = std::make_shared<CountingAudio>("Flesh");
    sounds->_defaultAudio = wood;
    sounds->_defaultAudioStone = stone;
    sounds->_defaultAudioPlayer = flesh;
    DesignRows()->push_back(CombatTests::Balance("StoneWall", 400));
    DesignRows()->push_back(CombatTests::Balance("Tree", 100));
    // Called after the default sounds and the two design rows are in place, so that the set-up can
    // see them.
    sounds->InitializeEditor();
    // The player is struck like any other target here, so it is given a receiver of its own.
    player->Owner()->AddComponent<Game::CombatSystem::DamageReceiver>();
    for (GameEntity* target : {Handled("StoneWall", CombatTests::Balance("StoneWall", 400)),
                               Handled("Tree", CombatTests::Balance("Tree", 100)), static_cast<GameEntity*>(player)}) {
        // The event is pushed directly with a damage of 0: no health changes, and the sound must
        // depend on the struck object alone. A count of exactly 1 for each clip also rules out two
        // clips on one hit.
        BattleSystem::DamageReceived e(player, target, CombatTests::Attack(0.0f));
        Bus().PushEvent(e);
    }
    EXPECT_EQ(stone->plays, 1);
    EXPECT_EQ(wood->plays, 1);
    EXPECT_EQ(flesh->plays, 1);
}

// A tree removed at 12:00:00; the slot is loaded again later and its timer restored.
TEST_F(WorldSystems, TheRestoredTimerDecidesTheRespawn) {
    const Engine::DateTime removed(2026, 6, 1, 12, 0, 0);
    struct Case {
        float respawnTime;
        Engine::DateTime load;
        bool stays;
    };
    // A removal at 12:00:00 with 600 seconds falls due at 12:10:00. Loading at 12:05:00 removes
    // the tree again, and loading at 12:10:01 keeps it. A time of 0 does not mean at once: even a
    // day later the tree stays away.
    const Case cases[] = {{600.0f, Engine::DateTime(2026, 6, 1, 12, 5, 0), false},
                          {600.0f, Engine::DateTime(2026, 6, 1, 12, 10, 1), true},
                          {0.0f, Engine::DateTime(2026, 6, 2, 12, 0, 0), false}};
    std::int32_t id = 7030;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.respawnTime);
        GameEntity* tree = Handled("Tree", CombatTests::Balance("Tree", 100), id++);
        auto* module = tree->GetOrCreate<RespawnModule>();
        module->Initialize(c.respawnTime);
        auto* timer = tree->Create<RespawnTimerComponent>();
        // The removal time is written before the timer joins the entity, so the timer is never
        // attached without it.
        timer->SetDestroyTime(removed.Ticks());
        tree->AddModule(timer);
        // The clock must be moved before the timer is restored, because the decision compares the
        // current time with the stored one.
        clock->SetUtc(c.load.Ticks());
        Engine::Ref<GameEntity> ref(tree);
        respawn->DeserializeComponent(timer);
        Frame();
        EXPECT_EQ(static_cast<bool>(ref), c.stays);
        if (c.stays) {
            EXPECT_EQ(tree->Get<RespawnTimerComponent>(), nullptr) << "its timer row goes";
        }
    }
    // Time -1: no module, so no timer is ever stored.
    auto never = CombatTests::Balance("Bush", 100);
    never->SetRespawnTime(-1.0f);
    GameEntity* bush = Handled("Bush", never, id);
    EXPECT_EQ(bush->Get<RespawnModule>(), nullptr);
    // Even when the removal event is raised, no timer appears: without a `RespawnModule` there is
    // nothing to wait for.
    DestroySystem::ResetEntity e(bush);
    Bus().PushEvent(e);
    EXPECT_EQ(bush->Get<RespawnTimerComponent>(), nullptr);
}

TEST_F(WorldSystems, StoredEntitiesAreSpawnedAgainFromTheirTemplates) {
    Engine::SceneObject* pet = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        pet = Engine::SceneObject::Create("Pet");
        // The template carries an id component with no id set; each copy is expected to hold the
        // id of its own row.
        pet->AddComponent<GameIdComponent>();
        pet->AddComponent<GameEntity>();
        // The template is inactive, and the last check makes sure that spawning from it does not
        // switch it on.
        pet->SetActive(false);
    }
    auto* collection = Engine::SceneObject::Create("EntityPrefabs")->AddComponent<EntityPrefabsCollection>();
    collection->assetsList.emplace_back(pet->GetComponent<GameEntity>());
    spawn->_prefabsCollection = collection;
    // One row for each outcome: id 0 is skipped, 501 and 503 have a template, and 502 names one
    // that is not in the collection. With 503 last, the test also shows that a failed row does not
    // stop the ones after it.
    for (const auto& [gameId, spawnId] :
         std::vector<std::pair<int, std::string>>{{0, "Pet"}, {501, "Pet"}, {502, "Dragon"}, {503, "Pet"}}) {
        auto row = std::make_shared<SpawnIdData>();
        row->GameId = gameId;
        row->SpawnId = spawnId;
        Db()->WriteSingle(row);
    }
    int idAnnouncements = 0;
    GameEntity::OnComponentAdded().Add(player, [&idAnnouncements](Patterns::ECS::AbstractComponent* c) {
        // The id is compared at the moment of the announcement, so an announcement made before the
        // copy has its id would not be counted.
        if (auto* id = dynamic_cast<GameIdComponent*>(c); id && id->HandlerId() == 501) ++idAnnouncements;
    });
    Patterns::SaveSystems::SaveController::OnLoad().Raise("OnLoad", 1);
    std::vector<std::int32_t> spawned;
    for (auto* e : runtime->FindObjectsOfType<GameEntity>())
        if (e->Owner()->Name() == "Pet(Clone)") spawned.push_back(e->Get<GameIdComponent>()->HandlerId());
    // Sorted because the order in which the objects are found is not part of what is checked.
    std::sort(spawned.begin(), spawned.end());
    EXPECT_EQ(spawned, (std::vector<std::int32_t>{501, 503})) << "id 0 skipped, the missing template too";
    EXPECT_EQ(idAnnouncements, 2) << "added with its id, then announced again at its creation";
    EXPECT_TRUE(log.Has("[SpawnSystem] No template \"Dragon\" in EntityPrefabs: entity 502 is not spawned"));
    // Drops the cached rows so that the count comes from the database: the rows that spawned
    // nothing must be kept as well.
    Db()->DeleteCache<SpawnIdData>();
    EXPECT_EQ(Db()->Table<SpawnIdData>()->size(), 4u) << "every row stays";
    EXPECT_TRUE(pet->ActiveSelf() == false) << "the template is left as it was";
}

TEST_F(WorldSystems, DeathsAndDropsAreReported) {
    // The mobile back-end, connected, records what the modules report.
    auto recorder = std::make_shared<Platform::AnalyticsRecorder>();
    // The recorder and the connection flag are global, so both old values are kept and put back
    // before the final check; otherwise later tests would report into this recorder.
    auto previous = Platform::AnalyticsRecorder::SetCurrent(recorder);
    const bool wasConnected = Services::ConcreteServices::AppBackend::AppBackendService::IsConnected();
    Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(true);
    auto behaviour = std::make_shared<Services::ConcreteServices::Analytics::MobileAnalyticsBehaviour>();
    auto battle = std::make_shared<Wrappers::Analytics::BattleAnalyticsModule>(behaviour, &Bus());
    auto drop = std::make_shared<Wrappers::Analytics::DropAnalyticsModule>(behaviour, &Bus());
    battle->Subscribe();
    drop->Subscribe();
    auto* tree = Object("OakTree", 7040);
    OneWood(tree);
    // The oak has 100 health. The hit of 30 leaves it standing and reports a drop; the hit of 100
    // kills it and reports the destruction first, then the drop.
    Hit(player, tree, 30.0f);
    Hit(player, tree, 100.0f);
    battle->Unsubscribe();
    drop->Unsubscribe();
    // This kill comes after both modules have unsubscribed and must add nothing to the three
    // expected entries.
    Hit(player, Object("OakTree", 7041), 1000.0f);
    std::vector<std::string> events;
    for (const auto& e : recorder->Events())
        for (const auto& [name, value] : e.parameters) events.push_back(e.name + "/" + name + "=" + value);
    Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(wasConnected);
    Platform::AnalyticsRecorder::SetCurrent(previous);
    EXPECT_EQ(events, (std::vector<std::string>{"Game/Drop=OakTree", "Battle/Destroy=OakTree", "Game/Drop=OakTree"}));
}

// Positions and angles are stored as text rounded to three decimals, so 12.3456 becomes 12.346.
// Reading it back gives the rounded value, which is why the check compares with 12.346 and not
// with the original.
TEST_F(WorldSystems, ASerialObjectRowKeepsThreeDecimals) {
    Engine::SceneObject* chest = Engine::SceneObject::Create("Chest");
    chest->GetTransform().SetPosition({12.3456f, 0.5f, -3.0f});
    chest->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    SerialObject row(7050, "Chest", *chest);
    EXPECT_EQ(row.Position, "(12.346, 0.500, -3.000)");
    EXPECT_EQ(row.Rotation, "(0.000, 90.000, 0.000)");
    EXPECT_NEAR(row.ParsedPosition().x, 12.346f, 1e-4f);
    EXPECT_NEAR(row.EulerRotation().y, 90.0f, 1e-3f);
    Db()->WriteSingle(std::make_shared<SerialObject>(row));
    // Without dropping the cache, the lookup could return the object just written and prove
    // nothing about the stored row.
    Db()->DeleteCache<SerialObject>();
    auto back = Db()->GetRecord<SerialObject>([](const SerialObject& r) { return r.InstanceId == 7050; });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Position, row.Position);
}

}  // namespace
