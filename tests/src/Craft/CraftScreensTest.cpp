// The crafting menu's recipe list and check panel over the crafting model: one slot per recipe of
// the place, its click selecting that recipe, and the check's signal for each selection.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "CraftScene.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "engine/scenes/Templates.h"

using namespace CraftTests;
using Game::UI::CraftBlueprintsUIController;
using Game::UI::CraftCheckUIController;
using PivotPtr = std::shared_ptr<CraftPivot>;
using StorageTests::kFiber;

namespace {

class CraftScreensTest : public CraftScene {
protected:
    CraftScreensTest() {
        auto* listObject = Engine::SceneObject::Create("Blueprints");
        Engine::CreateChild(*listObject, "Content_Root");
        listObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>()->Reset();
        list = listObject->AddComponent<CraftBlueprintsUIController>();
        list->Reset();
        list->slotTemplate = CraftBlueprintsUIController::CreateSlotTemplate(*listObject);
        list->spawner = listObject->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        // Shown again, now that its fields are set.
        listObject->SetActive(false);
        listObject->SetActive(true);
        check = Engine::SceneObject::Create("Check")->AddComponent<CraftCheckUIController>();
        check->Reset();
        CraftCheckUIController::OnCraftInfoSet().Add([this](bool can) { raised.push_back(can); });
    }
    ~CraftScreensTest() override { CraftCheckUIController::OnCraftInfoSet().Clear(); }

    PivotPtr Data(Patterns::Portable::UI::UISlot::UIModulesHandler* slot) const {
        auto* simple = dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(slot);
        const auto* p = simple ? std::any_cast<PivotPtr>(&simple->ButtonModule()->clickData) : nullptr;
        return p ? *p : nullptr;
    }
    // Clicks the slot of the recipe.
    void Click(int recipeId) {
        for (const auto& slot : list->spawner->Spawned())
            if (auto pivot = Data(slot.Get()); pivot && pivot->RecepieId == recipeId) {
                dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(slot.Get())->ButtonModule()->Click();
                return;
            }
        ADD_FAILURE() << "no slot for recipe " << recipeId;
    }

    CraftBlueprintsUIController* list = nullptr;
    CraftCheckUIController* check = nullptr;
    std::vector<bool> raised;
};

TEST_F(CraftScreensTest, OneSlotPerRecipeWithItsRowAsClickData) {
    const auto recipes = craft->CraftRuntimeData().AvailableRecipes;
    ASSERT_FALSE(recipes.empty());
    std::vector<PivotPtr> shown;
    for (const auto& slot : list->spawner->Spawned()) shown.push_back(Data(slot.Get()));
    EXPECT_EQ(shown, recipes);
    const auto* first = dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(list->spawner->Spawned()[0].Get());
    EXPECT_EQ(first->TextModule()->TextComponent()->GetText(),
              Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(recipes[0]->ResultId, 1)->Name());
    Click(recipes.back()->RecepieId);
    EXPECT_EQ((*craft->CraftRuntimeData().SelectedRecipeId)[0]->RecepieId, recipes.back()->RecepieId);
}

TEST_F(CraftScreensTest, TheCheckSignalsEachSelectionButNotAnEmptyOne) {
    // Recipe 1 wants 3 Fiber.
    raised.clear();
    Click(1);
    Store(kFiber, 3);
    Click(1);
    craft->SelectRecipe(std::nullopt);
    craft->SelectRecipe(CraftPivots{});
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[CraftPanel] Cant Craft Without Pivot"));
    // Hidden, it says nothing.
    check->Owner()->SetActive(false);
    Click(1);
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
