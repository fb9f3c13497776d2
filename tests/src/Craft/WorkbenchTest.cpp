// Workbenches: which entities become benches, opening one through its option, each bench showing only
// its own process and "Complete!", the bench id in CraftCompleteEvent, closing the crafting menu
// handing out a finished hand craft, and the obsolete system's binding.
#include <gtest/gtest.h>

#include "Architecture/EventManager/EventManager.h"
#include "CraftActionsScene.h"
#include "Game/Core/CraftSystem/Events/CraftCompleteEvent.h"
#include "Game/Core/CraftSystem/Workbenches/CraftWorkbenchSystem.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchInteraction.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModel.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/WorldCanvases/SimpleWorldCanvas.h"
#include "engine/ui/Text.h"

using namespace CraftTests;
using Game::Craft::Workbenches::WorkbenchComponent;
using Game::Craft::Workbenches::WorkbenchInteraction;
using StorageTests::kWood;

namespace {

// Keeps the source ids of the completions in the order they arrive, so comparing the whole list
// checks which place finished and also that it was announced exactly once.
struct Completed : std::enable_shared_from_this<Completed> {
    std::vector<int> places;
    void On(Game::Craft::CraftCompleteEvent& e) { places.push_back(e.CraftSourceId()); }
};

class WorkbenchTest : public CraftActionsScene {
protected:
    // Both steps have to be done before a test body makes its first bench: the displays look the
    // template up under this name, and a completion raised before the subscription would be
    // missing from the list.
    WorkbenchTest() {
        // The simple world canvas the displays copy.
        templates->Register("SimpleWorldCanvas", [](Engine::SceneObject& root) {
            auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
            canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
        });
        root->EventManager()->SubscribeTo(completed, &Completed::On);
    }
    // Folds the ways a display can be absent (no progress part, no canvas, a canvas object
    // switched off, no text) into the one word "hidden", so a test compares a single string.
    // ActiveSelf reads the canvas object's own switch, not its parents'.
    static std::string Shown(WorkbenchModule* bench) {
        auto* canvas = bench->progress ? bench->progress->GameCanvas() : nullptr;
        if (!canvas || !canvas->Owner()->ActiveSelf() || !canvas->_text) return "hidden";
        return canvas->_text->GetText();
    }
    std::shared_ptr<Completed> completed = std::make_shared<Completed>();
};

TEST_F(WorkbenchTest, OnlyEntitiesWithABalanceRowBecomeBenches) {
    auto* model = benches->Model();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->GetBalance("WorkTable"));
    EXPECT_EQ(model->GetBalance("WorkTable")->WorkbenchType(), 1);
    EXPECT_EQ(model->GetBalance("Worktable"), nullptr);  // exact names only

    auto* bench = Bench("Table", 6001);
    auto* component = bench->Component();
    ASSERT_TRUE(component);
    EXPECT_EQ(component->WorkbenchType(), 1);
    EXPECT_EQ(component->Level(), 1);
    EXPECT_TRUE(bench->Owner()->GetComponent<WorkbenchInteraction>());

    // The rock does carry a WorkbenchModule, which is what Bench returns. Without a balance row
    // for its name it gets neither the component nor the option.
    auto* rock = Bench("Rock", 6002, "Rock");
    EXPECT_EQ(rock->Owner()->GetComponent<WorkbenchComponent>(), nullptr);
    EXPECT_EQ(rock->Owner()->GetComponent<WorkbenchInteraction>(), nullptr);

    // An entity whose module is missing cannot be opened.
    WorkbenchController::InteractEntity(rock->Owner()->GetComponent<Patterns::ECS::GameEntity>());
    EXPECT_EQ(benches->ActiveWorkbench(), rock);  // it has one: opened
    // The module goes at once while its object and entity stay, which is why the object can still
    // be found by name below. The pointer rock dangles from here on. Clear then drops the active
    // bench, so the null check at the end proves that the failed opening set nothing.
    Engine::Runtime::Current().DestroyImmediate(rock);
    benches->Clear();
    WorkbenchController::InteractEntity(
        Engine::Runtime::Current().FindObject("Rock")->GetComponent<Patterns::ECS::GameEntity>());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "gameEntity.GetComponent<WorkbenchModule>()"));
    EXPECT_EQ(benches->ActiveWorkbench(), nullptr);

    // The call is refused with an error and changes nothing: the row looked up before is still
    // there afterwards.
    benches->Model()->InjectBalance({});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[WorkbenchModel] InjectBalance is not supported"));
    EXPECT_TRUE(model->GetBalance("WorkTable"));
}

TEST_F(WorkbenchTest, TwoBenchesEachShowOnlyTheirOwnProcess) {
    auto* a = Bench("TableA", 6001);
    auto* b = Bench("TableB", 6002);
    Frame();
    Store(kWood, 4);
    // Using the option takes the player's whole path: the menu opens, the bench becomes the active
    // one, the crafter works under its instance id 6001, and the recipe data takes its type 1.
    a->Owner()->GetComponent<WorkbenchInteraction>()->Use();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(benches->ActiveWorkbench(), a);
    EXPECT_EQ(crafter->CurrentInstanceId(), 6001);
    EXPECT_EQ(craft->CraftRuntimeData().WorkbenchType, 1);

    Start(101);  // 2 Wood -> 2 Plank, 4 s
    ASSERT_TRUE(a->Data());
    EXPECT_EQ(a->Data()->InstanceId, 6001);
    EXPECT_EQ(b->Data(), nullptr);
    EXPECT_FALSE(a->IsEmpty());
    EXPECT_TRUE(b->IsEmpty());
    Frame();
    // The frame before this lets the displays take up the new process; the recipe's 4 s are
    // written as hours, minutes and seconds.
    EXPECT_EQ(Shown(a), "00:00:04");
    EXPECT_EQ(Shown(b), "hidden");

    // A bench's craft waits for the player; the display says so.
    clock->Advance(4.0);
    Frame();
    EXPECT_EQ(Shown(a), "Complete!");
    EXPECT_EQ(craft->Process()->CraftState, CraftStates::Take);
    EXPECT_EQ(Held(kPlankItem), 0);

    // Taking is what hands out the 2 planks and raises the event with the bench's id. As the list
    // holds a single 6001, nothing was announced earlier when the time ran out.
    crafter->TakeCrafted(craft->Process(), true);
    EXPECT_EQ(Held(kPlankItem), 2);
    EXPECT_EQ(completed->places, std::vector<int>{6001});
    Frame();
    EXPECT_EQ(Shown(a), "hidden");
    EXPECT_TRUE(a->IsEmpty());
}

// A hand craft belongs to place 0. Opening the bench turns the current process to place 6001,
// which has none, so the rope's 3 s run out during the 5 s without anything being handed over.
// Leaving through OpenHud gives the rope, raises the event with id 0 and lets go of the active
// bench.
TEST_F(WorkbenchTest, ClosingTheCraftingMenuHandsOutAFinishedHandCraft) {
    auto* a = Bench("TableA", 6001);
    Frame();
    Store(StorageTests::kFiber, 3);
    Start(1);  // Rope by hand, 3 s
    ASSERT_TRUE(craft->Process());
    a->OpenWorkbench();
    EXPECT_EQ(craft->Process(), nullptr);  // the bench has none
    clock->Advance(5.0);
    Frame();
    EXPECT_EQ(Held(kRopeItem), 0);

    player->OpenHud();
    EXPECT_FALSE(menu->IsActive());
    EXPECT_TRUE(hud->IsActive());
    EXPECT_EQ(benches->ActiveWorkbench(), nullptr);
    EXPECT_EQ(Held(kRopeItem), 1);
    EXPECT_EQ(completed->places, std::vector<int>{0});
}

TEST_F(WorkbenchTest, ABenchProcessStoredBeforeIsShownCompleteOnceLoaded) {
    auto* a = Bench("TableA", 6001);
    Frame();
    ASSERT_TRUE(CraftController::CreateCraftingProcessData(6001, 1, Rows(101)));
    // With the cache dropped, the process exists just in storage. The 60 s that follow are well
    // past the recipe's 4 s, yet the display stays hidden until opening the bench loads the
    // process.
    ForgetCachedProcesses();
    clock->Advance(60.0);
    Frame();
    EXPECT_EQ(Shown(a), "hidden");  // nothing loaded yet
    a->OpenWorkbench();
    Frame();
    EXPECT_EQ(Shown(a), "Complete!");
}

TEST_F(WorkbenchTest, TheObsoleteSystemBindsTheOptionThatOpensTheBench) {
    auto* system =
        Engine::SceneObject::Create("Systems")->AddComponent<Game::Craft::Workbenches::CraftWorkbenchSystem>();
    Engine::SceneObject* object = nullptr;
    {
        // The batch holds the hooks back until its scope ends, so the balance id is already set
        // when the entity starts up.
        Engine::Runtime::Batch batch(*runtime);
        object = Engine::SceneObject::Create("Plain");
        object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId("Campfire");
        object->AddComponent<Patterns::ECS::GameEntity>();
    }
    auto* entity = object->GetComponent<Patterns::ECS::GameEntity>();
    // The id component arrives after the entity has started, so it is added to the entity's
    // modules by hand. Its 6100 is the instance id the crafter works under once the bench is
    // opened.
    auto* id = object->AddComponent<Game::Core::Development::Components::GameIdComponent>();
    id->SetHandlerId(6100);
    entity->AddModule(id);
    auto* module = object->GetComponent<WorkbenchModule>();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->Component()->WorkbenchType(), 2);
    object->GetComponent<WorkbenchInteraction>()->Use();
    EXPECT_EQ(benches->ActiveWorkbench(), module);
    EXPECT_EQ(crafter->CurrentInstanceId(), 6100);
    Engine::Runtime::Current().DestroyImmediate(system);
}

TEST_F(WorkbenchTest, AnOldFixedIdIsReported) {
    {
        // All three components are on the object before their hooks run, so the old id is there to
        // be found whichever hook looks for it.
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("OldTable");
        object->AddComponent<Game::Core::Development::Components::ConstantInstanceID>();
        object->AddComponent<WorkbenchModule>();
        object->AddComponent<Patterns::ECS::GameEntity>();
    }
    Frame();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "TODO: Remove Component ConstantInstanceID"));
}

}  // namespace
