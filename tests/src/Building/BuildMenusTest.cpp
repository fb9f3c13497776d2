// The build menu: its recipe and furniture lists, building from them, and the HUD controls it switches.
#include <gtest/gtest.h>

#include "BuildMenuScene.h"

using namespace BuildTests;
using StorageTests::kStone;
using StorageTests::kWood;

namespace {

constexpr int kCampfireItem = 15000002;  // a hand recipe of a construction item

class BuildMenus : public BuildMenuScene {
protected:
    void Open() { hudMenu->OpenBuildMenu(); }
    static bool Shown(const Architecture::Core::View::UIController* view) { return view->IsActive(); }
};

TEST_F(BuildMenus, ARecipeShowsWhatIsHeldTintedWhileLackingAndBuildsOnlyWithEverything) {
    Store(kWood, 2, 0);
    Store(kWood, 1, 1);
    Open();
    UISlot* slot = SlotFor(kTableItem);
    ASSERT_NE(slot, nullptr);
    auto rows = Required(slot);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextOf(rows[0]), "3/4");
    EXPECT_EQ(rows[0]->TextModule()->TextComponent()->GetColor(), BuildRecipesUIController::LackColor);
    EXPECT_EQ(rows[0]->ImageModule()->Image()->GetColor(), BuildRecipesUIController::LackColor);

    Press(slot);
    EXPECT_TRUE(Tipped("Not enough resources!"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Held(kWood), 3);

    // One more stack: the list rebuilds on the inventory change and the count turns white.
    Store(kWood, 1, 2);
    slot = SlotFor(kTableItem);
    ASSERT_NE(slot, nullptr);
    rows = Required(slot);
    EXPECT_EQ(TextOf(rows[0]), "4/4");
    EXPECT_EQ(rows[0]->TextModule()->TextComponent()->GetColor(), BuildRecipesUIController::White);

    Press(slot);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Held(kWood), 0);
    // The resources left the inventory: the list shows it at once.
    EXPECT_EQ(TextOf(Required(SlotFor(kTableItem))[0]), "0/4");
    EXPECT_TRUE(recipes->constructions->GetState());
}

TEST_F(BuildMenus, FurnitureListsOwnedConstructionItemsBeforeHandRecipesAndAnyChangeReturnsToConstructions) {
    Store(kStone, 5, 0);
    Store(kTableItem, 2, 1);
    // A stack written with no items left is not listed.
    auto empty = Game::Inventory::ItemRecord::Builder::CreateRecord(kFoundationItem, 1);
    empty->SetSlotId(2);
    empty->SetCount(0);
    ASSERT_TRUE(inventory->WriteRecord(empty));
    Open();
    recipes->CreateFurniture();
    EXPECT_TRUE(recipes->furniture->GetState());
    const auto slots = Slots();
    ASSERT_GE(slots.size(), 2u);
    EXPECT_NE(TextOf(slots[0]).find("WorkTable x2"), std::string::npos) << TextOf(slots[0]);
    for (std::size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(TextOf(slots[i]).find(" x"), std::string::npos) << "only the first is an owned stack";
        EXPECT_TRUE(Required(slots[i]).empty());
    }
    EXPECT_EQ(SlotFor(kFoundationItem), nullptr);
    ASSERT_NE(SlotFor(kCampfireItem), nullptr) << "the hand recipe of a construction item";

    // Pressing a hand recipe opens the crafting menu with that recipe selected.
    Press(SlotFor(kCampfireItem));
    EXPECT_TRUE(Shown(menu));
    const auto selected = craft->CraftRuntimeData().SelectedRecipeId;
    ASSERT_TRUE(selected && selected->size() == 1);
    EXPECT_EQ(selected->front()->ResultId, kCampfireItem);

    // Back on the HUD, pressing the owned stack starts its placement; an inventory change shows
    // constructions again.
    ui->SetActiveController<Game::UI::GameCanvasUIController>();
    Open();
    recipes->CreateFurniture();
    Press(Slots()[0]);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->ItemRecord->Id(), kTableItem);
    Store(kStone, 1);
    EXPECT_TRUE(recipes->constructions->GetState());
    EXPECT_NE(SlotFor(kTableItem), nullptr);
    ASSERT_FALSE(Required(SlotFor(kTableItem)).empty());
}

TEST_F(BuildMenus, OpeningAndClosingSwitchesTheHudControlsTheSelectorAndTheList) {
    controls->UpdateSubView();
    EXPECT_TRUE(Shown(controls->attackControls.Get()));
    EXPECT_FALSE(Shown(controls->buildControls.Get()));

    Open();
    EXPECT_TRUE(Shown(buildMenu));
    EXPECT_TRUE(Shown(recipes));
    EXPECT_TRUE(controls->upgrading);
    EXPECT_TRUE(Shown(controls->buildControls.Get()));
    EXPECT_FALSE(Shown(controls->attackControls.Get()));
    EXPECT_TRUE(hub->RaycastSelection()->IsActive());
    EXPECT_FALSE(Slots().empty());

    buildMenu->SetActive(false);
    EXPECT_FALSE(Shown(buildMenu));
    EXPECT_FALSE(controls->upgrading);
    EXPECT_FALSE(hub->RaycastSelection()->IsActive());
    EXPECT_TRUE(Slots().empty());
    EXPECT_TRUE(Shown(controls->attackControls.Get()));

    // A placement started elsewhere (the item menu) shows the build controls until it ends.
    Place("CaneFoundation");
    EXPECT_TRUE(Shown(controls->buildControls.Get()));
    placement->Cancel();
    EXPECT_FALSE(Shown(controls->buildControls.Get()));
    EXPECT_TRUE(Shown(controls->attackControls.Get()));
}

TEST_F(BuildMenus, CodeStartsTheBuildOfAnItemAsTheMenuWould) {
    EXPECT_FALSE(recipes->BuildItem(kTableItem)) << "4 Wood lacking";
    EXPECT_TRUE(Tipped("Not enough resources!"));
    Store(kWood, 4);
    ASSERT_TRUE(recipes->BuildItem("WorkTable"));
    EXPECT_EQ(Current()->CraftPivot->RecepieId, kTableRecipe);
    placement->Cancel();
    EXPECT_EQ(Held(kWood), 4);

    // An owned stack is placed before its recipe would spend resources.
    Store(kTableItem, 1);
    ASSERT_TRUE(recipes->BuildItem(kTableItem));
    EXPECT_EQ(Current()->ItemRecord->Id(), kTableItem);
    EXPECT_EQ(Current()->CraftPivot, nullptr);
    placement->Cancel();
    EXPECT_EQ(Held(kWood), 4);
    EXPECT_EQ(Held(kTableItem), 1);

    log.Clear();
    EXPECT_FALSE(recipes->BuildItem("NoSuchThing"));
    EXPECT_FALSE(recipes->BuildItem(kStone));
    EXPECT_TRUE(log.Has("[BuildRecipesUIController] Nothing to build for " + std::to_string(kStone)));
    EXPECT_EQ(Current(), nullptr);
}

}  // namespace
