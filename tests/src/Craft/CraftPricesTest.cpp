// The coin price of lacking ingredients, the craft mask, and the crafting and inventory badges.
#include <gtest/gtest.h>

#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CraftActionsScene.h"
#include "Game/Core/CraftSystem/CraftMask.h"
#include "Game/Core/CraftSystem/ItemPriceController.h"
#include "Game/Core/CraftSystem/UI/CraftIndicatorView.h"
#include "Game/Core/CraftSystem/UI/InventoryIndicatorView.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

using namespace CraftTests;
using Game::Craft::ItemPriceController;
using Patterns::Portable::UI::Buttons::GameNotificationView;

namespace {

// Item ids for the price tests. They must stay free of recipes in the loaded tables, because an
// item with a recipe is priced through that recipe.
constexpr int kTier0 = 11000098;  // no recipe makes them
constexpr int kTier1 = 11010098;
constexpr int kIntermediate = 11090098;  // made by recipe 9302

// Prices are computed from recipes the tests add themselves, and badges are read as the text a
// player would see. The badge tests act only on the model and the inventory, so a changed text
// shows that the event reached the view.
class CraftPrices : public CraftActionsScene {
protected:
    // A badge under its own button object, as the HUD holds it.
    template <class View>
    std::pair<View*, GameNotificationView*> Button(const char* name) {
        auto* button = Engine::SceneObject::Create(name);
        auto* badge = Engine::CreateChild(*button, "Badge");
        Engine::CreateChild(*badge, "Count")->AddComponent<Engine::Text>();
        // The Count text exists before the notification component is added and reset. Nothing here
        // assigns the background and text field that Shown reads, so that is left to the
        // component.
        auto* notification = badge->AddComponent<GameNotificationView>();
        notification->Reset();
        auto* view = button->AddComponent<View>();
        view->indicator = notification;
        return {view, notification};
    }
    static std::string Shown(const GameNotificationView* badge) {
        // The background's active flag decides, because a hidden badge may still hold an old text.
        return badge->IndicatorBackground->ActiveSelf() ? badge->IndicatorField->GetText() : "(hidden)";
    }
};

TEST_F(CraftPrices, LackingIngredientsArePricedByTierAndThroughTheirRecipes) {
    // Has to run before the recipes are added, since recipe 9302 gives kIntermediate a recipe of
    // its own.
    for (int id : {kTier0, kTier1, kIntermediate}) ASSERT_TRUE(CraftModel::GetCraftPivotByResult({id}).empty()) << id;
    Recipe(9301, 0, 5.0f, kRopeItem);
    Ingredient(9301, kTier1, 3);
    Recipe(9302, 0, 24.0f, kIntermediate);
    Ingredient(9302, kTier0, 1);
    Recipe(9303, 0, 5.0f, kRopeItem);
    Ingredient(9303, kIntermediate, 2);
    const ItemPriceController prices(craft);
    struct Case {
        const char* what;
        int recipe;
        int price;
    };
    // Three tier-1 items cost 6, so 2 coins each. The intermediate has no direct price: its cost
    // comes from recipe 9302, with one tier-0 item and 24 seconds.
    for (const Case& c : {Case{"3 of a tier-1 item", 9301, 6}, Case{"2 of an intermediate item", 9303, 5}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(prices.CalculatePrice(CraftController::GetCraftRecords(c.recipe)), c.price);
    }
    Store(kTier1, 3);
    EXPECT_EQ(prices.CalculatePrice(CraftController::GetCraftRecords(9301)), 0);
    // The multiplier decides what lacks: two crafts need 6, each lacking row priced for one craft.
    craft->SetMultiplier(2);
    EXPECT_EQ(prices.CalculatePrice(CraftController::GetCraftRecords(9301)), 0);

    Game::Craft::CraftMask mask;
    mask.ResourcesLack = true;
    mask.NoRecipe = true;
    // Two flags are set and 9 is 8 + 1, so each flag must keep its own bit; renumbering the flags
    // changes this value.
    EXPECT_EQ(mask.Value(), 9);
}

TEST_F(CraftPrices, TheBadgesTellOfFinishedCraftsNewRecipesAndAFullInventory) {
    auto [crafting, craftBadge] = Button<Game::Craft::CraftIndicatorView>("CraftButton");
    auto [bag, bagBadge] = Button<Game::Craft::InventoryIndicatorView>("InventoryButton");
    Frame();
    EXPECT_EQ(Shown(craftBadge), "(hidden)");
    // Both recipes open at level 77, which gives the count of 2 in the last step; level 76 stops
    // just short of them.
    AddRecipeRow(9401, 77, 0, 0, 1.0f, kRopeItem);
    AddRecipeRow(9402, 77, 0, 0, 1.0f, kPlankItem);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string shown;
    };
    // The steps share one badge and depend on their order: the second expects the mark left by the
    // first to disappear, and the third starts from a hidden badge.
    for (const Step& s : {Step{"a craft finished", [] { CraftModel::OnCraftComplete().Raise(); }, "!"},
                          Step{"a level that opens no recipe", [this] { craft->SetLevel(76); }, "(hidden)"},
                          Step{"a level that opens two", [this] { craft->SetLevel(77); }, "2"}}) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(Shown(craftBadge), s.shown);
    }

    std::vector<Game::Inventory::ItemRecordPtr> stacks;
    // Ten stacks still leave the badge hidden. The next record is a different item, so it cannot
    // merge into one of them and becomes a stack more, which shows the mark.
    for (int i = 0; i < 10; ++i) stacks.push_back(ItemRecord::Builder::CreateRecord(kTier0, 30));
    ASSERT_TRUE(inventory->Add(stacks).empty());
    EXPECT_EQ(Shown(bagBadge), "(hidden)");
    ASSERT_TRUE(
        inventory->Add(std::vector<Game::Inventory::ItemRecordPtr>{ItemRecord::Builder::CreateRecord(kTier1, 1)})
            .empty());
    EXPECT_EQ(Shown(bagBadge), "!");
    // Removing one whole record brings the count back to ten, and the badge must hide again
    // without a frame in between.
    ASSERT_TRUE(inventory->Delete(std::vector<Game::Inventory::ItemRecordPtr>{inventory->AllRecords().front()}));
    EXPECT_EQ(Shown(bagBadge), "(hidden)");
}

}  // namespace
