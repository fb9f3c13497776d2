// Death, respawn and the corpse over a real slot: one death however often the health is written to
// its minimum, the free respawn with its corpse (and the one before it gone), the paid respawn and the
// ad, deaths by battle hits and the hits after either respawn, the respawn point, a slot saved while
// dead, emptying the corpse, and an orphaned corpse row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Combat/CombatWorld.h"
#include "../Storage/StorageFixture.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "DeathSceneContent.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/GameOver/GameOverModel.h"
#include "Game/GameOver/GameOverUIController.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "Packages/Ads/AdvertiseController.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "AppRoot/ApplicationManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/animation/Animator.h"
#include "engine/scenes/Templates.h"

using Game::BuildSystem::SerialObject;
using Game::GameOver::GameOverUIController;
using Game::GameOver::PlayerDeathManager;
using Game::Interaction::GameInteractables::ChestModule;
using Game::Inventory::ItemStorage;
using Game::Inventory::PlayerStorageManager;
using Patterns::SaveSystems::SaveController;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
using StorageTests::Item;

namespace {

// Fixture that puts the whole death area into one scene. The raw pointers below belong to the
// scene of the current run, and Build sets them anew after Reopen, so a test must not keep an
// object pointer from before a reopening.
class PlayerDeath : public CombatTests::CombatWorld {
protected:
    PlayerDeath() {
        // The design table the chest's capacity reads (the corpse has no row in it).
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((Engine::Paths::PersistentFolder() + "/BalanceUltimate.db").c_str(), &db), SQLITE_OK);
        // The statement can be repeated without harm and leaves the table empty when it creates
        // it. It has to run before Build, which sets up the code that reads it.
        EXPECT_EQ(sqlite3_exec(db,
                               "create table if not exists \"UltimateData\"(\"Id\" integer, \"PropertyName\" "
                               "varchar, \"Value\" varchar)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        Build();
    }
    // The event is reached through the class and not through a scene object, so handlers added in
    // one test would still be there in the next.
    ~PlayerDeath() override { Game::Player::PlayerObject::OnPlayerStart().Clear(); }

    // The game scene's pieces of this area, as the content builds them.
    void Build() {
        // The templates are bound to the current runtime, so Build makes them again after a
        // restart. The corpse prefab handed to the manager further down comes from here and has to
        // be registered first.
        templates = std::make_unique<Engine::Templates>(*runtime);
        Content::Scenes::DeathSceneContent::RegisterTemplates(*templates);
        {
            // Objects are created and wired to one another inside this scope, which closes before
            // the first frame runs.
            Engine::Runtime::Batch batch(*runtime);
            auto* storages = Engine::SceneObject::Create("ItemStorages");
            storages->AddComponent<Game::Inventory::ItemStorageModel>();
            auto* registry = storages->AddComponent<Game::Inventory::ItemStorageController>();
            storages->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(registry)};
            auto* inventory = Engine::SceneObject::Create("Inventory");
            inventory->AddComponent<PlayerStorageManager>();
            inventory->AddComponent<Game::Inventory::PlayerStorageSizeController>();

            auto* screens = Engine::SceneObject::Create("GameScreens");
            ui = screens->AddComponent<Game::UI::GameUIManager>();
            hud = Engine::CreateChild(*screens, "Hud")->AddComponent<Game::UI::GameCanvasUIController>();
            hud->Reset();
            Engine::SceneObject* over = Engine::CreateChild(*screens, "GameOver");
            screen = over->AddComponent<GameOverUIController>();
            screen->Reset();
            screen->advertiseCaller = over->AddComponent<Packages::Ads::AdvertiseCaller>();
            screen->advertiseCaller->Parameters = {Packages::Ads::AdvertiseCaller::RewardedPlacement,
                                                   {Packages::Ads::AdvertiseTypes::REWARDED_VIDEO}};
            // The game's ads controller, registered and bound to an ads service without an SDK: every
            // ad is watched to the end.
            auto* adsController =
                Engine::SceneObject::Create("Advertise")->AddComponent<Packages::Ads::AdvertiseController>();
            // The controller is registered first and gets its service afterwards, in Inject, once
            // the service has its behaviour.
            AppRoot::ApplicationManager::Instance()->ControllersManager()->AddController(*adsController);
            adsService = std::make_shared<Services::ConcreteServices::Advertisement::AdvertisementManager>();
            adsService->SetBehaviour(
                std::make_shared<Services::ConcreteServices::Advertisement::DummyAdvertiseBehaviour>());
            adsController->Inject(adsService);
            // The two screens the tests switch between: the playing screen and the game over
            // screen.
            ui->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                          Engine::Ref<Architecture::Core::View::UIController>(screen)};
            Dialogue::ErrorSceneBuilder::Build(*runtime->ActiveScene());

            Engine::SceneObject* body = Engine::SceneObject::Create("Player");
            player = body->AddComponent<Game::Player::PlayerObject>();
            // One health object is shared by the damage receiver, the metrics and the death
            // manager, so a write through one of them is seen by the others. Its range of 0 to 600
            // gives the numbers used below: a quarter is 150 and a half is 300.
            health = std::make_shared<SerializedAdvancedMetric>(
                std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 600.0f, 600.0f));
            body->AddComponent<CombatTests::DamageReceiver>()->_health = health;
            // As the content builds the player: a balance record it fills in, so the battle system
            // takes its receiver (the hits, the armour module, the death).
            body->AddComponent<CombatTests::BalanceHandlerComponent>()->SetSourceBalance(
                std::make_shared<CombatTests::SourceBalance>("Player"));
            metrics = body->AddComponent<Game::Player::HumanoidMetrics>();
            metrics->_health = health;
            controller = body->AddComponent<Game::Character::Humanoid::HumanoidController>();
            controller->_animator = body->AddComponent<Engine::Animator>();
            // Dead() reads this parameter back, so it is declared on the animator before any
            // death.
            controller->_animator->AddBool("IsDead");
            player->Metrics = metrics;
            player->HumanoidController = controller;

            manager = Engine::SceneObject::Create("Death")->AddComponent<PlayerDeathManager>();
            manager->PlayerHealth = health;
            manager->CorpsePrefab = templates->Get(Content::Scenes::DeathSceneContent::CorpseTemplate);
        }
        // The dialog is looked up in the runtime that is current now, which replaces the one from
        // before a restart.
        Dialogue::GameDialogInstance::SetInstance(Engine::Runtime::Current().FindObjectOfType<Dialogue::GameDialog>());
        Frames(2);
        // The probe starts after the two frames, so analytics events raised while the scene starts
        // are not in its list.
        events = std::make_unique<CombatTests::BusProbe<CompleteAnalyticsEvent>>(Bus());
    }
    // Opens the same slot in a new run. The probe goes first because it listens on the old run's
    // bus, and the pending transactions are committed so that the next run can read their rows.
    // Build then makes a new scene, new pointers and a new, empty probe.
    void Reopen() {
        events.reset();
        Db()->CommitTransactions();
        Restart();
        Build();
    }

    std::shared_ptr<ItemStorage> Inventory() { return PlayerStorageManager::InventoryStorage(); }
    std::shared_ptr<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs> Prefs() {
        return Game::DataBase::DataBaseManager::DataBasePrefs();
    }
    // Finds the corpse by its key and not by its id, since the id differs from corpse to corpse.
    // The result is null when there is no such row.
    std::shared_ptr<SerialObject> CorpseRow() {
        return Db()->GetRecord<SerialObject>(
            [](const SerialObject& row) { return row.ObjectId == PlayerDeathManager::CORPSE_KEY; });
    }
    // "item x count" of the rows of one handler id, in row order.
    std::vector<std::string> Items(std::int32_t handler) {
        std::vector<std::string> out;
        for (const auto& r : ItemStorage(handler, 0).AllRecords())
            out.push_back(std::to_string(r->Id()) + "x" + std::to_string(r->Count()));
        return out;
    }
    // Death events as "parameter=value".
    std::vector<std::string> DeathEvents() {
        std::vector<std::string> out;
        for (const auto& e : events->seen)
            if (e.EventName() == "Player_Death")
                out.push_back(e.Parameters().front().Name() + "=" + e.Parameters().front().ValueText());
        return out;
    }
    // The player spawn ("PlayerSpawn": model, controller and start list) at `position`.
    void PlaceSpawn(const Engine::Vector3& position) {
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* host = Engine::SceneObject::Create("PlayerSpawn");
            // The position is set before the spawn components are added and before the frame in
            // which they start.
            host->GetTransform().SetPosition(position);
            host->AddComponent<Game::PlayerSpawn::PlayerSpawnModel>();
            auto* spawn = host->AddComponent<Game::PlayerSpawn::PlayerSpawnController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(spawn)};
        }
        Frame();
    }
    void Die() { health->SetValue(0.0f); }
    // True when four signs agree: the stats are stopped, the animator is told, the look IK is off
    // and the manager has a death on record. One missing sign makes it false, so a check that the
    // player is alive again is weaker than it looks, and some tests ask about single signs as
    // well.
    bool Dead() {
        return !metrics->IsStatsTick && controller->_animator->GetBool("IsDead") && !controller->DoLookIk &&
               manager->IsExist();
    }
    std::shared_ptr<Systems::Wallet::CurrencyWallet> Coins() {
        return Systems::Wallet::WalletsManager::Instance()->GetWallet("HARD");
    }
    // A free respawn leaves 5 wood and 3 stone in a corpse while another screen is open (as the chest
    // screen would be); the corpse's id.
    std::int32_t CorpseOfTwoStacksOnScreen() {
        Inventory()->WriteRecord(Item(StorageTests::kWood, 5, 0));
        Inventory()->WriteRecord(Item(StorageTests::kStone, 3, 1));
        Die();
        manager->Respawn();
        // The respawn brings the playing screen back, so another one is opened here. A later check
        // that the playing screen is active then proves that the emptied corpse switched to it.
        ui->SetActiveController(screen);
        return CorpseRow()->InstanceId;
    }
    // Null when no corpse is spawned, so tests that are not sure of one assert on it first.
    ChestModule* CorpseChest() {
        auto* corpse = manager->GetSpawnedCorpse();
        return corpse ? corpse->Get<ChestModule>() : nullptr;
    }

    std::unique_ptr<Engine::Templates> templates;
    std::unique_ptr<CombatTests::BusProbe<CompleteAnalyticsEvent>> events;
    Game::UI::GameUIManager* ui = nullptr;
    Game::UI::GameCanvasUIController* hud = nullptr;
    GameOverUIController* screen = nullptr;
    std::shared_ptr<Services::ConcreteServices::Advertisement::AdvertisementManager> adsService;
    Game::Player::PlayerObject* player = nullptr;
    std::shared_ptr<SerializedAdvancedMetric> health;
    Game::Player::HumanoidMetrics* metrics = nullptr;
    Game::Character::Humanoid::HumanoidController* controller = nullptr;
    PlayerDeathManager* manager = nullptr;
};

// The writes happen at 0, 30 and 60 seconds. The stored time must stay at the first write plus 120
// seconds; if the last write counted as a death of its own, it would be 180.
TEST_F(PlayerDeath, HealthAtItsMinimumAgainAndAgainIsOneDeath) {
    const auto first = Systems::TimeManager::TimeManager::RuntimeTime();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Going back to the playing screen makes the next check meaningful: a repeated write still
        // opens the game over screen, though it is not a new death.
        ui->SetActiveController<Game::UI::GameCanvasUIController>();
        Die();
        EXPECT_TRUE(screen->IsActive());
        EXPECT_TRUE(Dead());
        clock->Advance(30.0);
    }
    EXPECT_EQ(DeathEvents(), std::vector<std::string>{"Source=Source"});
    EXPECT_EQ(Prefs()->GetKey<std::string>("GameOver"), first.AddSeconds(120).ToString());
    EXPECT_EQ(manager->DieTime(), first.AddSeconds(120));
}

TEST_F(PlayerDeath, AFreeRespawnLeavesTheInventoryInTheOnlyCorpse) {
    Inventory()->WriteRecord(Item(StorageTests::kWood, 5, 0));
    // The stacks lie apart, at 0 and 4, and both must reach the corpse in row order.
    Inventory()->WriteRecord(Item(StorageTests::kStone, 3, 4));
    // Handler 1 is a storage of its own. The axe in it has to stay with the player while handler 0
    // is emptied.
    ItemStorage(1, 20).WriteRecord(Item(StorageTests::kAxe, 1, 0, 1, 1));  // equipped
    // The respawn point differs from the place of death, so the player's new position and the
    // corpse's position cannot be mistaken for each other.
    manager->SetSpawnLocation({12.0f, 3.5f, -40.25f});
    player->GetTransform().SetPosition({1, 0, 2});
    Die();
    screen->Respawn();
    // The record is held by the test, so its id can still be read after the row has left the
    // table.
    const auto old = CorpseRow();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(Items(old->InstanceId), (std::vector<std::string>{"11000001x5", "11000002x3"}));
    EXPECT_TRUE(Items(0).empty());
    EXPECT_EQ(Items(1), std::vector<std::string>{"13000001x1"});
    // The corpse lies where the player died. The row keeps the position as text with three
    // decimals.
    EXPECT_EQ(old->Position, "(1.000, 0.000, 2.000)");
    EXPECT_EQ(player->GetTransform().Position(), Engine::Vector3(12.0f, 3.5f, -40.25f));
    // A free respawn gives a quarter of the health, 150 of 600.
    EXPECT_FLOAT_EQ(health->Percents(), 0.25f);
    EXPECT_TRUE(metrics->IsStatsTick);
    EXPECT_FALSE(manager->IsExist());
    EXPECT_TRUE(hud->IsActive());
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<Patterns::ECS::GameEntity> oldCorpse = manager->GetSpawnedCorpse();

    // A second death: the first corpse goes with what is in it.
    Inventory()->WriteRecord(Item(StorageTests::kFiber, 7, 2));
    Die();
    manager->Respawn();
    // The frames give the first corpse's object time to be destroyed; its Ref is checked below.
    Frames(2);
    const auto row = CorpseRow();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->InstanceId, old->InstanceId);
    // There is one row in the whole table, so the new corpse replaced the old one and did not join
    // it.
    EXPECT_EQ(Db()->Table<SerialObject>()->size(), 1u);
    EXPECT_TRUE(Items(old->InstanceId).empty());
    EXPECT_FALSE(oldCorpse);
    EXPECT_EQ(Items(row->InstanceId), std::vector<std::string>{"11000003x7"});
    // The corpse has as many slots as it received stacks: seven fiber in one stack make one slot.
    EXPECT_EQ(CorpseChest()->Storage()->SlotsCount(), 1);
    // Replacing the first corpse adds no "CorpseDestroy" entry; the list holds two deaths and two
    // respawns.
    EXPECT_EQ(DeathEvents(),
              (std::vector<std::string>{"Source=Source", "Respawn=Regular", "Source=Source", "Respawn=Regular"}));
}

// Health runs through both rounds without a reset: 600 - 100 = 500, death, free respawn at 150,
// 150 - 100 = 50, death, paid respawn at 300, and 300 - 100 = 200 at the end. Changing the order
// of the rounds changes the expected values.
TEST_F(PlayerDeath, ABattleHitKillsAndEitherRespawnMakesThePlayerHittableAgain) {
    using DeadComponent = CombatTests::BattleSystem::DeadComponent;
    Patterns::ECS::GameEntity* hunter = Attacker();
    Frame();
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paid respawn" : "free respawn");
        CombatTests::CombatWorld::Hit(hunter, player, CombatTests::Attack(100.0f));
        // A frame passes after a hit before its effect on the health is read.
        Frame();
        EXPECT_FLOAT_EQ(health->Value(), paid ? 50.0f : 500.0f) << log.Dump();
        CombatTests::CombatWorld::Hit(hunter, player, CombatTests::Attack(1000.0f));
        Frame();
        EXPECT_TRUE(Dead());
        EXPECT_TRUE(player->Get<DeadComponent>());
        // While the player is dead the receiver is off. A respawn has to turn it on again and
        // remove the dead component, or the first hit of the next round would do nothing.
        EXPECT_FALSE(ReceiverOf(player)->IsActive());
        if (paid) {
            // Exactly the price of the paid respawn.
            Coins()->SetCurrency(20);
            screen->RespawnHere();
        } else {
            manager->Respawn();
        }
        Frame();
        EXPECT_FALSE(Dead());
        EXPECT_FALSE(player->Get<DeadComponent>());
        EXPECT_TRUE(ReceiverOf(player)->IsActive());
        EXPECT_FLOAT_EQ(health->Value(), paid ? 300.0f : 150.0f);
    }
    // Hit after the paid respawn: the share minus the hit.
    CombatTests::CombatWorld::Hit(hunter, player, CombatTests::Attack(100.0f));
    Frame();
    EXPECT_FLOAT_EQ(health->Value(), 200.0f);
    EXPECT_EQ(DeathEvents(),
              (std::vector<std::string>{"Source=Source", "Respawn=Regular", "Source=Source", "Respawn=Premium"}));
}

// Walks through the sources of the respawn point from the weakest to the strongest. The manager's
// own value is cleared between steps so that the next read has to look further.
TEST_F(PlayerDeath, TheRespawnPointIsThisRunsElseTheStoredOneElseTheSpawnController) {
    // Without a stored point or a spawn controller the answer is the zero vector, not an error.
    EXPECT_EQ(manager->SpawnLocation(), Engine::Vector3());  // nothing at all
    PlaceSpawn({5, 0, 5});
    EXPECT_EQ(manager->SpawnLocation(), Engine::Vector3(5, 0, 5));
    manager->_spawnLocation = {};
    Prefs()->WriteKey("SPAWN_KEY", std::string("(1.500, 2.000, -3.250)"));
    EXPECT_EQ(manager->SpawnLocation(), Engine::Vector3(1.5f, 2.0f, -3.25f));
    manager->_spawnLocation = {};
    // Text that cannot be read as a position counts as no stored point, so the spawn controller's
    // (5, 0, 5) is used again.
    Prefs()->WriteKey("SPAWN_KEY", std::string("under the palm"));
    EXPECT_EQ(manager->SpawnLocation(), Engine::Vector3(5, 0, 5));
    manager->SetSpawnLocation({12.0f, 3.5f, -40.25f});
    // Setting the point also stores it as text, which is how it reaches the next run.
    EXPECT_EQ(Prefs()->GetKey<std::string>("SPAWN_KEY"), "(12.000, 3.500, -40.250)");
    // The stored text is changed without telling the manager; the point set in this run still
    // wins.
    Prefs()->WriteKey("SPAWN_KEY", std::string("(1.500, 2.000, -3.250)"));
    EXPECT_EQ(manager->SpawnLocation(), Engine::Vector3(12.0f, 3.5f, -40.25f));
}

TEST_F(PlayerDeath, TheEndOfTheIntroIsTheRespawnPoint) {
    // The spawn stands at the origin, so (7, 1, -2) can have come from the intro character alone.
    PlaceSpawn({});
    Engine::SceneObject* intro = Engine::SceneObject::Create("IntroCharacter");
    intro->GetTransform().SetPosition({7, 1, -2});
    auto* cutscene =
        Engine::SceneObject::Create("Intro")->AddComponent<Game::Cutscene::Cutscene::Custom::NewGameCutscene>();
    cutscene->character = intro;
    // Completing the cutscene takes the character's position, sets it for this run and stores it
    // as well.
    cutscene->Complete();
    EXPECT_EQ(manager->_spawnLocation, Engine::Vector3(7, 1, -2));
    EXPECT_EQ(Prefs()->GetKey<std::string>("SPAWN_KEY"), "(7.000, 1.000, -2.000)");
}

TEST_F(PlayerDeath, APaidRespawnNeedsTheCoinsAndTheAdGivesTen) {
    Inventory()->WriteRecord(Item(StorageTests::kWood, 5, 0));
    player->GetTransform().SetPosition({1, 0, 2});
    // One coin short of the price of 20.
    Coins()->SetCurrency(19);
    Die();
    screen->RespawnHere();
    auto* dialog = Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    // A refused payment opens the small dialog and changes nothing else: the 19 coins stay and the
    // player stays dead.
    EXPECT_TRUE(dialog->Owner()->ActiveInHierarchy());
    EXPECT_NE(dialog->_titleText->GetText().find("Not enough currency!"), std::string::npos);
    EXPECT_EQ(Coins()->Currency(), 19);
    EXPECT_TRUE(Dead());

    dialog->ActionButton->Click();  // "Ads"
    Frames(2);                      // the ad's answer
    // The ad adds ten coins, 19 + 10 = 29, but does not respawn the player. That still takes a
    // second request.
    EXPECT_EQ(Coins()->Currency(), 29);
    EXPECT_TRUE(Dead());

    // Set to the exact price, so the zero below shows both that 20 is enough and that 20 is taken.
    Coins()->SetCurrency(20);
    screen->RespawnHere();
    EXPECT_EQ(Coins()->Currency(), 0);
    EXPECT_FALSE(Dead());
    EXPECT_FALSE(manager->IsExist());
    // The paid respawn gives half of the health and, unlike the free one, leaves the player in
    // place with the inventory and without a corpse.
    EXPECT_FLOAT_EQ(health->Percents(), 0.5f);
    EXPECT_EQ(player->GetTransform().Position(), Engine::Vector3(1, 0, 2));
    EXPECT_EQ(Items(0), std::vector<std::string>{"11000001x5"});
    EXPECT_EQ(CorpseRow(), nullptr);
    EXPECT_EQ(DeathEvents().back(), "Respawn=Premium");
}

TEST_F(PlayerDeath, ASlotSavedWhileDeadOpensDeadWithItsCorpse) {
    Inventory()->WriteRecord(Item(StorageTests::kWood, 5, 0));
    player->GetTransform().SetPosition({1, 0, 2});
    Die();
    manager->Respawn();
    // Taken as a plain number, because it has to be compared after the reopening, when the old
    // objects are gone.
    const std::int32_t id = CorpseRow()->InstanceId;
    // The second death has no respawn after it, so the corpse of the first one is still the
    // current corpse when the slot is saved.
    Die();
    Save();
    Reopen();
    // The load event is raised by hand, and the checks below read the state after its handlers
    // have run: screen, signs of death and the corpse rebuilt from its row.
    SaveController::OnLoadFinished().Raise();
    EXPECT_TRUE(screen->IsActive());
    EXPECT_TRUE(Dead());
    ASSERT_NE(CorpseChest(), nullptr);
    EXPECT_EQ(CorpseChest()->GameId(), id);
    EXPECT_EQ(manager->GetSpawnedCorpse()->GetTransform().Position(), Engine::Vector3(1, 0, 2));
    // One stack of wood was left behind, so the rebuilt corpse again has one slot.
    EXPECT_EQ(CorpseChest()->Storage()->SlotsCount(), 1);
    // An unreadable die time still opens dead; the time reads as now.
    Prefs()->WriteKey("GameOver", std::string("soon"));
    SaveController::OnLoadFinished().Raise();
    EXPECT_EQ(manager->DieTime(), Systems::TimeManager::TimeManager::RuntimeTime());
}

TEST_F(PlayerDeath, ASlotSavedDeadOpensWithTheStatsStoppedUntilEitherRespawn) {
    // Both rounds use the same slot. The second death follows the free respawn of the first round,
    // so the slot is also shown to survive being saved dead twice.
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paid respawn" : "free respawn");
        Die();
        Save();
        // The load runs inside the player's first frame, as in the game.
        Reopen();
        ASSERT_TRUE(screen->IsActive());
        EXPECT_FALSE(metrics->IsStatsTick);
        // Read after the reopening and later compared for exact equality. Five frames of one
        // second would shift the values if the stats were running.
        const float hunger = metrics->Hunger().Value(), thirst = metrics->Thirst().Value();
        Frames(5, 1.0f);
        EXPECT_FALSE(metrics->IsStatsTick);
        EXPECT_EQ(metrics->Hunger().Value(), hunger);
        EXPECT_EQ(metrics->Thirst().Value(), thirst);
        // The health does not climb from zero while the player is dead.
        EXPECT_EQ(health->Value(), 0.0f);
        if (paid) {
            Coins()->SetCurrency(20);
            screen->RespawnHere();
        } else {
            screen->Respawn();
        }
        // The stats run again right after the respawn call, with no frame in between.
        EXPECT_TRUE(metrics->IsStatsTick);
        const float after = metrics->Hunger().Value();
        Frames(2, 1.0f);
        // Falling hunger shows that the stats really tick, not merely that the flag is set.
        EXPECT_LT(metrics->Hunger().Value(), after);
        EXPECT_GT(health->Value(), 0.0f);
    }
}

TEST_F(PlayerDeath, AnEmptiedCorpseGoesWithItsRowAndStorage) {
    const std::int32_t id = CorpseOfTwoStacksOnScreen();
    Engine::Ref<Patterns::ECS::GameEntity> corpse = manager->GetSpawnedCorpse();
    auto storage = CorpseChest()->Storage();
    storage->Delete(storage->AllRecords().front());
    // One of the two stacks is still inside, so the corpse and its row have to stay.
    EXPECT_NE(CorpseRow(), nullptr);
    // This takes the last stack, and the corpse is removed as part of the deletion: event, row and
    // screen are checked before another frame runs.
    storage->Delete(storage->AllRecords().front());
    const auto seen = DeathEvents();
    EXPECT_EQ(seen.back(), "CorpseDestroy=");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "CorpseDestroy="), 1);
    EXPECT_EQ(CorpseRow(), nullptr);
    EXPECT_TRUE(Items(id).empty());
    EXPECT_TRUE(hud->IsActive());
    // Unlike the row, the scene object is checked after two frames.
    Frames(2);
    EXPECT_FALSE(corpse);
}

TEST_F(PlayerDeath, TakeAllEmptiesTheCorpseWhichGoesWithItsRowAndBackToThePlayingScreen) {
    const std::int32_t id = CorpseOfTwoStacksOnScreen();
    Engine::Ref<Patterns::ECS::GameEntity> corpse = manager->GetSpawnedCorpse();
    int changes = 0;
    // Counts the chest's notices. The check asks for at least one, so it does not fix how many a
    // single TakeAll sends.
    CorpseChest()->OnStorageChanged.Add([&] { ++changes; });
    EXPECT_TRUE(CorpseChest()->TakeAll());
    EXPECT_GE(changes, 1);
    // The free respawn had emptied the inventory, so the two stacks here are the ones from the
    // corpse.
    EXPECT_EQ(Items(0), (std::vector<std::string>{"11000001x5", "11000002x3"}));
    EXPECT_EQ(CorpseRow(), nullptr);
    EXPECT_TRUE(Items(id).empty());
    const auto seen = DeathEvents();
    // Two stacks leave the corpse, yet its removal is reported once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "CorpseDestroy="), 1);
    EXPECT_TRUE(hud->IsActive());
    Frames(2);
    EXPECT_FALSE(corpse);
}

TEST_F(PlayerDeath, ACorpseRowWithoutItsObjectGoesWithItsItems) {
    auto row = std::make_shared<SerialObject>();
    // The same number is used as the handler id of the wood below; that is what ties the items to
    // this corpse.
    row->InstanceId = 777;
    row->ObjectId = PlayerDeathManager::CORPSE_KEY;
    row->Position = row->Rotation = "(0.000, 0.000, 0.000)";
    // The row goes straight into the table and no object is spawned for it.
    Db()->WriteSingle(row, true);
    ItemStorage(777, 0).WriteRecord(Item(StorageTests::kWood, 4, 0, 30, 777));
    manager->DeleteCorpse();
    // The absent object is reported as a warning, and the deletion carries on to the row and its
    // items.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[GameOverManager] No Spawned Corpses"));
    EXPECT_EQ(CorpseRow(), nullptr);
    EXPECT_TRUE(Items(777).empty());
}

TEST_F(PlayerDeath, TheGameOverModelBesideTheDeathRoad) {
    auto model = std::make_shared<Game::GameOver::GameOverModel>();
    model->Subscribe();
    // The values on both sides of the price: 19 is refused and 20 is enough.
    for (const int coins : {19, 20}) {
        Coins()->SetCurrency(coins);
        EXPECT_EQ(model->CanRespawn(), coins == 20) << coins;
    }
    // With no corpse row in the table the model reports none. The row is then written and the load
    // event raised, after which the model gives the record with id 42.
    EXPECT_FALSE(model->HasCorpse());
    auto row = std::make_shared<SerialObject>();
    row->InstanceId = 42;
    row->ObjectId = PlayerDeathManager::CORPSE_KEY;
    Db()->WriteSingle(row, true);
    SaveController::OnLoadFinished().Raise();
    ASSERT_NE(model->CorpseRecord(), nullptr);
    EXPECT_EQ(model->CorpseRecord()->InstanceId, 42);

    const auto when = Systems::TimeManager::TimeManager::RuntimeTime().AddSeconds(120);
    model->Data()->SetDate(when);
    // The date must come back equal to what was set, so nothing may be lost on the way through the
    // stored form.
    EXPECT_EQ(model->Data()->GetDate(), when);
    EXPECT_NE(model->Data()->DeathTimeEpoch, 0);
}

}  // namespace
