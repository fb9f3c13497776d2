// The crafting menu over the crafting model: the recipe list (one slot per recipe, greyed by what is
// missing), the craft area switching its panels by the model's state, the check panel's ingredients
// and refusals, the find and premium buttons, and the progress and result texts.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <vector>

#include "CraftScene.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "Game/UI/CraftUIController.h"
#include "Game/UI/ResultUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace CraftTests;
using Game::UI::CraftBlueprintsUIController;
using Game::UI::CraftCheckUIController;
using Game::UI::CraftProgressUIController;
using Game::UI::CraftUIController;
using Game::UI::ResultUIController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using PivotPtr = std::shared_ptr<CraftPivot>;
using StorageTests::kFiber;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

// The tests use it only as an ingredient. A recipe row with this id as its result would make it
// craftable and break the expectations about the find button and the refusal text.
constexpr int kRaw = 11000099;  // an item no recipe makes

// Gives null for a null handler or one of another slot type. Data and RecipeSlot pass that null
// on, while several tests dereference the result at once and so rely on the spawners holding
// SimpleUISlot objects.
SimpleUISlot* AsSlot(Patterns::Portable::UI::UISlot::UIModulesHandler* slot) {
    return dynamic_cast<SimpleUISlot*>(slot);
}

class CraftScreensTest : public CraftScene {
protected:
    // Builds the recipe list and the craft area by hand as two separate object trees. The base
    // constructor has already made the inventory and the model and run a frame, so the screens
    // find a live model when they are switched on at the end.
    CraftScreensTest() {
        auto* listObject = Engine::SceneObject::Create("Blueprints");
        Engine::CreateChild(*listObject, "Content_Root");
        listObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>()->Reset();
        list = listObject->AddComponent<CraftBlueprintsUIController>();
        list->Reset();
        list->slotTemplate = CraftBlueprintsUIController::CreateSlotTemplate(*listObject);
        list->spawner = listObject->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        list->_group = listObject->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();

        auto* areaObject = Engine::SceneObject::Create("Craft");
        // The area stays inactive while its children are made, so check, progress and result
        // panels first become active with their fields assigned. The list object above was active
        // from the start, which is why it is switched off and on again below.
        areaObject->SetActive(false);
        area = areaObject->AddComponent<CraftUIController>();
        area->Reset();
        check = Engine::CreateChild(*areaObject, "Check")->AddComponent<CraftCheckUIController>();
        check->Reset();
        check->slotTemplate = CraftCheckUIController::CreateSlotTemplate(*check->Owner());
        check->resourcesRoot = &Engine::CreateChild(*check->Owner(), "Resources")->GetTransform();
        check->timerText = Engine::CreateChild(*check->Owner(), "Time")->AddComponent<Engine::Text>();
        check->craftButtonPanel = Engine::CreateChild(*check->Owner(), "CraftButton");
        check->notEnoughtPanel = Engine::CreateChild(*check->Owner(), "Refusal");
        // The Text goes on before the module that sits beside it, and the module is reset once
        // both exist. The result panel's name below follows the same order.
        auto* error = Engine::CreateChild(*check->notEnoughtPanel, "Error");
        error->AddComponent<Engine::Text>();
        check->errorText = error->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>();
        check->errorText->Reset();
        progress = Engine::CreateChild(*areaObject, "Progress")->AddComponent<CraftProgressUIController>();
        progress->Reset();
        progress->ProgressText = Engine::CreateChild(*progress->Owner(), "Time")->AddComponent<Engine::Text>();
        progress->ProgressFill = Engine::CreateChild(*progress->Owner(), "Fill")->AddComponent<Engine::Image>();
        result = Engine::CreateChild(*areaObject, "Result")->AddComponent<ResultUIController>();
        result->Reset();
        result->slotTemplate = ResultUIController::CreateSlotTemplate(*result->Owner());
        auto* name = Engine::CreateChild(*result->Owner(), "Name");
        name->AddComponent<Engine::Text>();
        result->panelName = name->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>();
        result->panelName->Reset();
        area->checkPanelController = check;
        area->progressController = progress;
        area->resultController = result;
        area->TakePanel = Engine::CreateChild(*areaObject, "Take");
        area->findButton = Engine::CreateChild(*areaObject, "Find")->AddComponent<Engine::Button>();
        auto* premium = Engine::CreateChild(*areaObject, "Premium");
        premium->AddComponent<Engine::Image>();
        premium->AddComponent<Engine::Button>();
        // Here the Text lies on a child of the button rather than beside its module, unlike the
        // error and name texts above.
        Engine::CreateChild(*premium, "Price")->AddComponent<Engine::Text>();
        premium->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
        premium->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
        area->premiumCraftButton = premium->AddComponent<SimpleUISlot>();
        area->premiumCraftButton->Reset();

        // Shown again, now that their fields are set.
        listObject->SetActive(false);
        listObject->SetActive(true);
        areaObject->SetActive(true);
        // Added only after the screens are active, so whatever their activation signals does not
        // land in raised. The handler keeps a pointer to this fixture, which ties it to the Clear
        // in the destructor.
        CraftCheckUIController::OnCraftInfoSet().Add([this](bool can) { raised.push_back(can); });
    }
    // The event is static and outlives the fixture. Without this Clear, the next test's signals
    // would call a handler whose fixture is gone. The base destructor then clears the model's own
    // events.
    ~CraftScreensTest() override { CraftCheckUIController::OnCraftInfoSet().Clear(); }

    // Reads the recipe row back out of the slot's click payload. The pointer form of any_cast
    // gives null on a type mismatch instead of throwing, so a payload must hold exactly a PivotPtr
    // to be recognised here.
    static PivotPtr Data(Patterns::Portable::UI::UISlot::UIModulesHandler* slot) {
        auto* simple = AsSlot(slot);
        const auto* p = simple ? std::any_cast<PivotPtr>(&simple->ButtonModule()->clickData) : nullptr;
        return p ? *p : nullptr;
    }
    // Returns the first slot whose row has this recipe id. A missing slot fails the test but does
    // not stop it, so a caller that goes on has to expect null.
    SimpleUISlot* RecipeSlot(int recipeId) {
        for (const auto& slot : list->spawner->Spawned())
            if (auto pivot = Data(slot.Get()); pivot && pivot->RecepieId == recipeId) return AsSlot(slot.Get());
        ADD_FAILURE() << "no slot for recipe " << recipeId;
        return nullptr;
    }
    // Presses the slot's real button rather than calling the model, so the list's own click
    // handling is part of what is tested. A missing slot has already been reported by RecipeSlot
    // and is only skipped.
    void Click(int recipeId) {
        if (auto* slot = RecipeSlot(recipeId)) slot->ButtonModule()->Button()->Click();
    }
    // The hand recipes again, with the rows a test added.
    void Relist() {
        // The model and the list were both set up before the test added its rows. The model has to
        // choose its recipes first, because the list is then rebuilt from them.
        craft->SetWorkbenchType(0, 0);
        list->Rebuild();
    }
    // Collects the texts in spawn order, which the tests compare as whole vectors. Each text is
    // the amount held, a slash and the amount needed, such as 5/4.
    std::vector<std::string> Ingredients() const {
        std::vector<std::string> texts;
        for (const auto& slot : check->spawner->Spawned())
            texts.push_back(AsSlot(slot.Get())->TextModule()->TextComponent()->GetText());
        return texts;
    }
    std::string Error() const { return check->errorText->TextComponent()->GetText(); }
    // Looks at the object's own flag, so a panel can count as shown while its parent is hidden.
    // Null counts as not shown.
    static bool Shown(const Engine::SceneObject* object) { return object && object->ActiveSelf(); }

    CraftBlueprintsUIController* list = nullptr;
    CraftUIController* area = nullptr;
    CraftCheckUIController* check = nullptr;
    CraftProgressUIController* progress = nullptr;
    ResultUIController* result = nullptr;
    // The values OnCraftInfoSet has signalled, oldest first. One action may signal more than once,
    // so tests clear this before the action and judge the last entry.
    std::vector<bool> raised;
};

TEST_F(CraftScreensTest, OneSlotPerRecipeWithItsRowAsClickData) {
    const auto recipes = craft->CraftRuntimeData().AvailableRecipes;
    ASSERT_FALSE(recipes.empty());
    std::vector<PivotPtr> shown;
    for (const auto& slot : list->spawner->Spawned()) shown.push_back(Data(slot.Get()));
    // This compares shared pointers, so the slots must carry the very same row objects in the same
    // order. An equal copy of a row would fail, and so would a slot without a row, which adds a
    // null.
    EXPECT_EQ(shown, recipes);
    const auto* first = AsSlot(list->spawner->Spawned()[0].Get());
    EXPECT_EQ(first->TextModule()->TextComponent()->GetText(),
              Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(recipes[0]->ResultId, 1)->Name());
    Click(recipes.back()->RecepieId);
    EXPECT_EQ((*craft->CraftRuntimeData().SelectedRecipeId)[0]->RecepieId, recipes.back()->RecepieId);
    // The clicked slot is the group's selected one.
    EXPECT_TRUE(RecipeSlot(recipes.back()->RecepieId)->Owner()->GetTransform().Find("Selected")->Owner()->ActiveSelf());
}

TEST_F(CraftScreensTest, TheRecipeListGreysIconAndNameByWhatIsMissing) {
    // The three recipes separate the two reasons for grey. A level that is too low dims icon and
    // name, missing resources dim the name alone, and a recipe that can be crafted dims neither.
    Recipe(9101, 5, 0, 0, 1.0f, kWood);  // too high a level
    Ingredient(9101, kStone, 1);
    Recipe(9102, 0, 0, 0, 1.0f, kStone);  // lacks only resources
    Ingredient(9102, kWood, 2);
    Recipe(9103, 0, 0, 0, 1.0f, kFiber);  // can be crafted
    Ingredient(9103, kWood, 1);
    // One Wood covers recipe 9103, which needs 1, and falls short for 9102, which needs 2. It is
    // stored before Relist so that the rebuilt slots already count it.
    Store(kWood, 1);
    Relist();
    const struct {
        int recipe;
        float icon, name;
    } cases[] = {{9101, 0.5f, 0.5f}, {9102, 1.0f, 0.5f}, {9103, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        auto* slot = RecipeSlot(c.recipe);
        ASSERT_NE(slot, nullptr);
        // One colour channel stands for the grey level. Alpha must stay at 1, since a slot is
        // darkened and not made transparent.
        EXPECT_FLOAT_EQ(slot->ImageModule()->Image()->GetColor().r, c.icon);
        EXPECT_FLOAT_EQ(slot->ImageModule()->Image()->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(slot->TextModule()->TextComponent()->GetColor().g, c.name);
    }
}

TEST_F(CraftScreensTest, TheCheckPanelShowsCountsAndTheReasonOfEachRefusal) {
    Recipe(9201, 0, 0, 0, 2.0f, kWood);  // 2 Stone each
    Ingredient(9201, kStone, 2);
    Recipe(9202, 0, 2, 0, 1.0f, kWood);  // at a cooking fire
    Ingredient(9202, kStone, 1);
    Recipe(9203, 4, 0, 0, 1.0f, kWood);  // level 4
    Ingredient(9203, kStone, 1);
    Recipe(9204, 0, 1, 3, 1.0f, kWood);  // work table level 3
    Ingredient(9204, kStone, 1);
    // The stock stays at 5 Stone through all cases, because checking a recipe uses nothing up.
    // Recipe 9201 needs 2 each, so two crafts want 4 and fit, while three want 6 and do not.
    Store(kStone, 5);
    const struct {
        const char* what;
        int recipe, workbench, workbenchLevel, multiplier;
        std::vector<std::string> ingredients;
        bool start;
        std::string error;
    } cases[] = {
        {"enough for two", 9201, 0, 0, 2, {"5/4"}, true, ""},
        {"short for three", 9201, 0, 0, 3, {"5/6"}, false, "Not enough resources."},
        {"a cooking-fire recipe at a work table", 9202, 1, 1, 1, {"5/1"}, false, "I need a CookingFire"},
        {"the player level", 9203, 0, 0, 1, {"5/1"}, false, "Level 4"},
        {"the workbench level", 9204, 1, 1, 1, {"5/1"}, false, "Upgrade Workbench WorkTable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        craft->SetWorkbenchType(c.workbench, c.workbenchLevel);
        // Cleared after the workbench change, so only the selection and the multiplier can fill
        // it. The multiplier comes last, which makes the final signal the verdict on the whole
        // case.
        raised.clear();
        craft->SelectRecipe(Rows(c.recipe));
        craft->SetMultiplier(c.multiplier);
        EXPECT_EQ(Ingredients(), c.ingredients);
        EXPECT_EQ(Shown(check->craftButtonPanel.Get()), c.start);
        EXPECT_EQ(Shown(check->notEnoughtPanel.Get()), !c.start);
        // The text is compared only on a refusal. The empty string in the first case is a filler
        // and not an expected message.
        if (!c.start) {
            EXPECT_EQ(Error(), c.error);
        }
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), c.start);
        const auto* count = AsSlot(check->spawner->Spawned()[0].Get())->TextModule()->TextComponent();
        // Only the case with multiplier 3 lacks Stone, so only there does the count turn red at
        // 1.5. The other refusals concern level or workbench and leave the count in its normal
        // colour.
        EXPECT_FLOAT_EQ(count->GetColor().r, c.multiplier == 3 ? 1.5f : 1.0f);
        // The panel shows the time of the whole order. Recipe 9201 takes 2 s, so it reads 4 for
        // two and 6 for three.
        EXPECT_EQ(check->timerText->GetText(), Engine::Invariant::FormatFloat(c.multiplier * Rows(c.recipe)[0]->Time));
    }
}

TEST_F(CraftScreensTest, NoShowsNeitherPanelAndRaisesNothingAndAnUnknownResultThrows) {
    raised.clear();
    // No differs from the refusals that carry a reason: it hides the craft button and the refusal
    // panel alike and sends no signal.
    check->SetActiveCraftButton(CanCraftResult::No);
    EXPECT_FALSE(Shown(check->craftButtonPanel.Get()));
    EXPECT_FALSE(Shown(check->notEnoughtPanel.Get()));
    EXPECT_TRUE(raised.empty());
    // A value outside the enum must throw instead of leaving the panel in its previous state. The
    // area's state switch on the next line keeps the same rule.
    EXPECT_THROW(check->SetActiveCraftButton(static_cast<CanCraftResult>(42)), std::out_of_range);
    EXPECT_THROW(area->SetState(static_cast<CraftStates>(9)), std::out_of_range);
    craft->SelectRecipe(std::nullopt);
    EXPECT_TRUE(Ingredients().empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[CraftPanel] Cant Craft Without Pivot"));
}

TEST_F(CraftScreensTest, TappingARawIngredientShowsItCannotBeMadeAndTheFindButton) {
    Recipe(9301, 0, 0, 0, 1.0f, kWood);
    // The raw item is added first so that it takes slot 0, which the test taps below.
    Ingredient(9301, kRaw, 1);
    Ingredient(9301, kFiber, 1);
    craft->SelectRecipe(Rows(9301));
    auto* rawSlot = AsSlot(check->spawner->Spawned()[0].Get());
    rawSlot->ButtonModule()->Click();
    // No design recipe makes this item, yet the tap still selects a row with it as the result. The
    // refusal text and the single find target both follow from that selection.
    EXPECT_EQ(craft->CraftRuntimeData().SelectedRecipeId->front()->ResultId, kRaw);
    EXPECT_EQ(Error(), "This item can't be created.");
    EXPECT_TRUE(Shown(area->findButton->Owner()));
    EXPECT_EQ(area->FindTargets(), std::vector<int>{kRaw});
}

TEST_F(CraftScreensTest, TheFindButtonPointsOnlyAtRawResources) {
    // Wood from a recipe of Fiber: lacking only Wood, it can be crafted; lacking kRaw too, kRaw is raw.
    Recipe(9401, 0, 0, 0, 1.0f, kWood);
    Ingredient(9401, kFiber, 1);
    Recipe(9402, 0, 0, 0, 1.0f, kStone);
    Ingredient(9402, kWood, 1);
    Recipe(9403, 0, 0, 0, 1.0f, kStone);
    Ingredient(9403, kWood, 1);
    Ingredient(9403, kRaw, 1);
    craft->SelectRecipe(Rows(9402));
    // Nothing is in the inventory, so Wood is lacking, but recipe 9401 can make it. A resource
    // that has a recipe is not something to search for.
    EXPECT_FALSE(Shown(area->findButton->Owner()));
    craft->SelectRecipe(Rows(9403));
    EXPECT_TRUE(Shown(area->findButton->Owner()));
    EXPECT_EQ(area->FindTargets(), std::vector<int>{kRaw});
    // The premium button is never shown, lacking or not.
    EXPECT_FALSE(Shown(area->premiumCraftButton->Owner()));
    Store(kWood, 1);
    Store(kRaw, 1);
    // The same recipe is selected again so that the area judges it with both ingredients in stock.
    // The test does not count on Store alone to refresh the button.
    craft->SelectRecipe(Rows(9403));
    EXPECT_FALSE(Shown(area->findButton->Owner()));
    EXPECT_FALSE(Shown(area->premiumCraftButton->Owner()));
}

TEST_F(CraftScreensTest, ARunningProcessShowsItsRecipeAndStateWhateverIsSelected) {
    Recipe(9501, 0, 0, 0, 5.0f, kStone);
    Ingredient(9501, kWood, 1);
    craft->SelectRecipe(Rows(9501));
    EXPECT_TRUE(Shown(check->Owner()));
    EXPECT_EQ(result->panelName->TextComponent()->GetText(),
              Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(kStone, 1)->Name());
    // Recipe 1 makes Rope while the selected recipe makes Stone. The two results differ so that
    // the name check below can tell which one the result panel follows.
    craft->SetCraftingData(CraftController::CreateCraftingProcessData(0, 1, Rows(1)));
    // Selecting Stone again while the Rope process runs must change neither the panel nor the name
    // shown.
    craft->SelectRecipe(Rows(9501));
    EXPECT_TRUE(Shown(progress->Owner()));
    EXPECT_FALSE(Shown(check->Owner()));
    EXPECT_FALSE(Shown(area->TakePanel.Get()));
    EXPECT_EQ(result->panelName->TextComponent()->GetText(),
              Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(kRope, 1)->Name());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "[CraftProgressUIController] -> Set State Progress"));
}

TEST_F(CraftScreensTest, TheMultiplierChangesTheShownTimeAndTheResultCount) {
    Recipe(9601, 0, 0, 0, 4.0f, kStone);
    Ingredient(9601, kWood, 1);
    craft->SelectRecipe(Rows(9601));
    // Looks the slot up on each call, so the text is right even if a multiplier change spawns new
    // slots.
    const auto countText = [&] {
        return AsSlot(result->spawner->Spawned()[0].Get())->TextModule()->TextComponent()->GetText();
    };
    EXPECT_EQ(check->timerText->GetText(), "4");
    EXPECT_EQ(countText(), "");
    // The argument is a step and not a new value: 1 plus 1 gives 2, then plus 2 gives 4. At 4 s a
    // craft the time reads 8 and then 16. A count of one is left blank.
    check->ChangeMultiplier(+1);
    EXPECT_EQ(check->timerText->GetText(), "8");
    EXPECT_EQ(countText(), "x2");
    check->ChangeMultiplier(+2);
    EXPECT_EQ(check->timerText->GetText(), "16");
    EXPECT_EQ(countText(), "x4");
    auto* background = AsSlot(result->spawner->Spawned()[0].Get())->GetTransform().Find("Background");
    EXPECT_FLOAT_EQ(background->Owner()->GetComponent<Engine::Image>()->GetColor().a, 0.0f);
}

TEST_F(CraftScreensTest, TheProgressTextIsASpanAboveAMinuteElseRoundedSeconds) {
    // Exactly 60 s still prints as seconds, and only more than that becomes a span. The fill is
    // the part already done: with 61 of 120 s left it is 59/120, and with 2.5 of 10 s left it is
    // 0.75.
    const struct {
        double total, left;
        const char* text;
        float fill;
    } cases[] = {
        {120.0, 61.0, "00:01:01", 59.0f / 120.0f},
        {120.0, 60.0, "60", 0.5f},
        {10.0, 0.4, "0", 0.96f},
        {10.0, 2.5, "3", 0.75f},  // a half away from zero
        {0.0, 0.0, "0", 1.0f},    // no span: done, never a fill that is not a number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto process = std::make_shared<CraftProcessData>();
        // The end is set relative to the process's own start, so only the length matters. TimeLeft
        // is written directly and no frame runs before the check, so the game clock plays no part.
        process->SetEndTime(process->StartTime + Engine::TimeSpan::FromSeconds(c.total));
        process->TimeLeft = Engine::TimeSpan::FromSeconds(c.left);
        progress->UpdateProgress(process);
        EXPECT_EQ(progress->ProgressText->GetText(), c.text);
        EXPECT_NEAR(progress->ProgressFill->FillAmount(), c.fill, 1e-5);
    }
}

TEST_F(CraftScreensTest, TheCheckSignalsEachSelectionButNotAnEmptyOne) {
    // Recipe 1 wants 3 Fiber.
    raised.clear();
    Click(1);
    ASSERT_FALSE(raised.empty());
    EXPECT_FALSE(raised.back());
    Store(kFiber, 3);
    // Cleared after the Store, so the signal judged next must come from the click itself.
    raised.clear();
    Click(1);
    ASSERT_FALSE(raised.empty());
    EXPECT_TRUE(raised.back());
    raised.clear();
    craft->SelectRecipe(std::nullopt);
    // An empty list of rows has to behave like no selection at all: a warning in the log and no
    // signal.
    craft->SelectRecipe(CraftPivots{});
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[CraftPanel] Cant Craft Without Pivot"));
    // Hidden, the craft area says nothing.
    area->Owner()->SetActive(false);
    // The recipe list is a separate object and still takes the click. The Fiber is still in stock,
    // so a visible area would signal true here, as it did above.
    Click(1);
    EXPECT_TRUE(raised.empty());
}

}  // namespace
