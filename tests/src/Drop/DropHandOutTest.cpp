// Handing drops out: what enters the inventory and what is reported, the spill into a pooled sack with
// its 60-second life, gathering a sack, gathering a source through the interaction core's timed use,
// and the failures (no manager, no sack template).
#include <gtest/gtest.h>

#include "DropScene.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/Tips/TipsManager.h"

using namespace DropTests;
using Game::DataBase::Classes::ItemRecord;
using StorageTests::kFiber;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

class DropHandOut : public DropScene {
protected:
    explicit DropHandOut(int slots = 2) : DropScene(slots) {}

    void Store(const std::string& name, int count) {
        ASSERT_EQ(inventory->Add(ItemRecord::Builder::CreateRecord(name, count)), nullptr);
    }
    std::string Sack(DropModule* sack) { return sack ? Text(sack->Randomize(sack->DropItems())) : "no sack"; }
    std::vector<std::string> InventoryRows() const { return Slots(*inventory); }
};

class FullInventory : public DropHandOut {
protected:
    FullInventory() : DropHandOut(1) {}
};

TEST_F(DropHandOut, FiveUnitsWithRoomForThree) {
    Store("Wood", 27);
    Store("Stone", 29);
    DropModule* oak =
        Source("Oak", DropModule::DropTable{Entry(kWood, "Wood", 5, 1.0f), Entry(kStone, "Stone", 1, 1.0f)},
               {2.0f, 0.0f, 0.0f});
    oak->AddOrDrop();
    EXPECT_EQ(InventoryRows(), (std::vector<std::string>{"0:30", "1:30"}));
    // Three went in, two wait in a sack; the wood is left out of what was got, though some went in.
    EXPECT_EQ(lost, std::vector<std::string>{"2 Wood"});
    EXPECT_EQ(got, std::vector<std::string>{"1 Stone"});
    const auto sacks = LiveSacks();
    ASSERT_EQ(sacks.size(), 1u);
    EXPECT_EQ(Sack(sacks[0]), "2 Wood");
    // No gather option on the source: one unit above it.
    EXPECT_EQ(sacks[0]->GetTransform().Position(), Engine::Vector3(2.0f, 1.0f, 0.0f));
    const auto& tips = Game::Tips::TipsManager::Instance()->Queue();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Message, "Inventory is full!");
}

TEST_F(FullInventory, EverythingGoesIntoOneSackThatIsGatheredOnce) {
    Store("Stone", 30);
    DropModule* bush =
        Source("Bush", DropModule::DropTable{Entry(kWood, "Wood", 2, 1.0f), Entry(kFiber, "Fiber", 3, 1.0f)});
    bush->AddOrDrop();
    EXPECT_EQ(lost, std::vector<std::string>{"2 Wood, 3 Fiber"});
    EXPECT_EQ(got, std::vector<std::string>{"nothing"});
    auto sacks = LiveSacks();
    ASSERT_EQ(sacks.size(), 1u);
    EXPECT_EQ(sacks[0]->Owner()->Name(), "Sack");
    EXPECT_EQ(Sack(sacks[0]), "2 Wood, 3 Fiber");
    DropInteraction* option = sacks[0]->Get<DropInteraction>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Entity(), sacks[0]);

    // Gathered with room for the wood only: the fibre goes on into a new sack above the option.
    inventory->SetSize(2);
    option->Use();
    EXPECT_FALSE(option->IsActive());
    EXPECT_EQ(InventoryRows(), (std::vector<std::string>{"0:30", "1:2"}));
    sacks = LiveSacks();
    ASSERT_EQ(sacks.size(), 1u);
    EXPECT_NE(sacks[0]->Get<DropInteraction>(), option);
    EXPECT_EQ(Sack(sacks[0]), "3 Fiber");
    EXPECT_EQ(sacks[0]->GetTransform().Position(), option->IconWorldPosition());
}

TEST_F(FullInventory, ASackReturnsToThePoolAfterSixtySecondsAndIsSpilledAnew) {
    Store("Stone", 30);
    DropModule* source = Source("Bush", DropModule::DropTable{Entry(kWood, "Wood", 2, 1.0f)});
    source->AddOrDrop();
    ASSERT_EQ(LiveSacks().size(), 1u);
    const Engine::Ref<DropModule> first(LiveSacks()[0]);
    Frame(59.0f);
    EXPECT_TRUE(first->Owner()->ActiveInHierarchy());
    Frame(1.5f);
    // Back in the pool, gathered or not: its wood is gone with it.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(LiveSacks().empty());

    // The pooled copy comes back with a new table and its option on.
    source->SetDropItems(DropModule::DropTable{Entry(kFiber, "Fiber", 4, 1.0f)});
    source->AddOrDrop();
    const auto sacks = LiveSacks();
    ASSERT_EQ(sacks.size(), 1u);
    EXPECT_EQ(sacks[0], first.Get());
    EXPECT_EQ(Sack(sacks[0]), "4 Fiber");
    EXPECT_TRUE(sacks[0]->Get<DropInteraction>()->IsActive());
    Frame(61.0f);
    EXPECT_TRUE(LiveSacks().empty());
    EXPECT_EQ(log.Count("!ContainsKey"), 0);
}

TEST_F(DropHandOut, TheGatherOptionsSwitch) {
    DropModule* source = Source("Bush");
    DropInteraction* option = source->FirstOrCreate<DropInteraction>();
    EXPECT_EQ(option->Entity(), source);
    // Switched on without a table: not active, and the module's hosted options are reset.
    option->SetIsActive(true);
    EXPECT_FALSE(option->IsActive());
    EXPECT_TRUE(source->Modules().empty());
    EXPECT_EQ(source->Owner()->GetComponent<DropInteraction>(), option);
    // With a table it is active while switched on; InitializeInteractable hosts it again.
    source->SetDropItems(DropModule::DropTable{Entry(kWood, "Wood", 1, 1.0f)});
    source->InitializeInteractable(false);
    EXPECT_EQ(source->Get<DropInteraction>(), option);
    EXPECT_FALSE(option->IsActive());
    source->InitializeInteractable(true);
    EXPECT_TRUE(option->IsActive());
    // Its spill position is its icon: the object plus Offset.
    option->Offset = {0.0f, 2.0f, 0.0f};
    EXPECT_EQ(source->ExtraDropPosition(), Engine::Vector3(0.0f, 2.0f, 0.0f));
    // A table that became empty switches it off.
    source->SetDropItems(DropModule::DropTable{});
    EXPECT_FALSE(option->IsActive());
}

TEST_F(FullInventory, WithoutASackTemplateTheSpillIsLoggedRecordByRecord) {
    Store("Stone", 30);
    PrefabsManager::Instance()->WeaponsList->InitializeModules({});
    Source("Bush", DropModule::DropTable{Entry(kWood, "Wood", 2, 1.0f), Entry(kFiber, "Fiber", 1, 1.0f)})->AddOrDrop();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Null prefab: Sack"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[DropManager] No \"Sack\" to spill into: lost 2 Wood, 1 Fiber"));
    EXPECT_TRUE(LiveSacks().empty());
}

TEST_F(DropHandOut, WithoutADropManagerNothingIsStoredAndEveryRecordIsNamed) {
    Engine::Runtime::Current().DestroyImmediate(manager->Owner());
    ASSERT_EQ(DropManager::Instance(), nullptr);
    int processed = 0;
    DropModule* source = Source("Bush", DropModule::DropTable{Entry(kWood, "Wood", 2, 1.0f)});
    source->OnDropProcessed.Add([&] { ++processed; });
    source->AddOrDrop();
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Error, "[DropModule] No DropManager in the scene: the drop of Bush is lost: 2 Wood"));
    EXPECT_TRUE(inventory->AllRecords().empty());
    EXPECT_EQ(processed, 1);
}

// Gathering a source the way the player does: the option becomes the target, the interaction button's
// hold of its InteractTime completes, and Use() hands the drop out.
class Gathering : public DropHandOut {
protected:
    Gathering() {
        controller =
            Engine::SceneObject::Create("Interaction")->AddComponent<Game::Interaction::InteractionController>();
        Engine::SceneObject::Create("InteractionTrigger")->AddComponent<Game::Interaction::InteractionTriggerModule>();
        Game::Interaction::InteractionProgressController::OnInteractionProgress().Add(
            [this](float p) { progress.push_back(p); });
        Game::Interaction::InteractionProgressController::OnInteractionComplete().Add([this] { ++completed; });
        auto record = std::make_shared<Game::DataBase::Classes::SourceBalance>("BerryBush");
        record->SetMaxHealth(-1);
        record->SetInteractTime(1.5f);
        bush = Source("BerryBush", std::nullopt, {0.5f, 0.0f, 0.0f});
        bush->Initialize(record);
        option = bush->Get<DropInteraction>();
        Frame();  // the selection's first refresh
    }
    ~Gathering() override {
        Game::Interaction::InteractionProgressController::OnInteractionProgress().Clear();
        Game::Interaction::InteractionProgressController::OnInteractionComplete().Clear();
    }

    Game::Interaction::InteractionController* controller = nullptr;
    DropModule* bush = nullptr;
    DropInteraction* option = nullptr;
    std::vector<float> progress;
    int completed = 0;
};

TEST_F(Gathering, TheHoldOfTheInteractTimeEndsInTheDrop) {
    ASSERT_EQ(controller->Target(), option);
    Engine::Random::Script({0.5f, 0.25f});  // the berries (rate 1) and the stick (rate 0.3)
    controller->Use(controller->Target());
    Frames(80);  // 1.33 s: not yet
    EXPECT_TRUE(inventory->AllRecords().empty());
    controller->Use(option);  // pressing again while it runs changes nothing
    Frames(12);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(InventoryRows(), (std::vector<std::string>{"0:3", "1:1"}));
    EXPECT_EQ(got, std::vector<std::string>{"3 Berry, 1 Stick"});
    EXPECT_FALSE(option->IsActive());
    // Progress: 0 as the use starts, then frame by frame to 1, and 0 after the use.
    ASSERT_GE(progress.size(), 4u);
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_NEAR(progress[1], (1.0f / 60.0f) / 1.5f, 1e-4);
    EXPECT_GE(progress[progress.size() - 2], 1.0f);
    EXPECT_EQ(progress.back(), 0.0f);
    // A switched-off option is no target after the next refresh.
    Frames(20);
    EXPECT_EQ(controller->Target(), nullptr);
}

TEST_F(Gathering, WalkingOutOfReachBreaksTheHold) {
    controller->Use(option);
    Frames(30);
    bush->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Frames(90);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(inventory->AllRecords().empty());
    EXPECT_TRUE(option->IsActive());
    EXPECT_TRUE(log.Has("[ScreenUseController] Interaction BREAK BerryBush"));
    EXPECT_EQ(progress.back(), 0.0f);
}

}  // namespace
