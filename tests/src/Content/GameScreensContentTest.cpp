// The game screens as the game scene builds them: the item-transfer panel beside the inventory grid,
// reached the way the receivers open it; the fade overlay idle; the shop canvas's item list.
#include <gtest/gtest.h>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "GameScreensSceneContent.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/ShopCanvasUIController.h"

namespace {

using namespace Game::UI;

class GameScreensContentTest : public StorageTests::StorageFixture {
protected:
    GameScreensContentTest() : StorageFixture(true) {
        log.Clear();  // the fixture's root has no settings: its errors are not the screens'
        Engine::SceneObject* canvas = Engine::SceneObject::Create("GameCanvas");
        canvas->AddComponent<Architecture::Core::View::UIControllerParent>();
        {
            Engine::Runtime::Batch batch(*runtime);  // as a scene load builds it
            Content::Scenes::GameScreensSceneContent::BuildGameScene({.canvas = canvas});
        }
        Frame();
    }
    ~GameScreensContentTest() override { GameUIManager::OnChangeActive().Clear(); }
};

TEST_F(GameScreensContentTest, TheTransferPanelTheFadeAndTheShopListStandWhereTheGameOpensThem) {
    auto* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    auto* transfer = ui->SetActiveController<PlayerCanvasUIController>(true)
                         ->SetActiveController<InventoryMenuUIController>(true)
                         ->SetActiveController<ItemTransferUIController>(true);
    ASSERT_NE(transfer, nullptr);
    EXPECT_TRUE(transfer->IsActive());
    EXPECT_TRUE(transfer->_slotPrefab && transfer->_fillButton && transfer->ReciverTipText &&
                transfer->DescriptionText);
    // The grid beside it shows the inventory.
    auto* grid = ItemTransferUIController::InventoryUIController();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsActive());
    EXPECT_EQ(grid->SlotCount(), static_cast<std::size_t>(grid->Storage()->Limit()) + 1);  // and the count view

    auto* overlay = OverlayManager::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->FadeImage);
    EXPECT_FALSE(overlay->FadeImage->Owner()->ActiveSelf());

    // Showing the shop's item list names it to the listeners of every screen's state.
    std::vector<bool> shopList;
    auto token = Architecture::Core::View::UIController::OnActivateHandler.Add(
        [&](Architecture::Core::View::UIController* c, bool state) {
            if (dynamic_cast<ShopMenuUIController*>(c)) shopList.push_back(state);
        });
    auto* shop = ui->SetActiveController<ShopCanvasUIController>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->PanelParent(), nullptr);
    auto* list = shop->PanelParent()->SetActiveController<ShopMenuUIController>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsActive());
    EXPECT_EQ(shopList.back(), true);
    Architecture::Core::View::UIController::OnActivateHandler.Remove(token);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
