#include "Game/Shop/ShopController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "engine/log/Debug.h"

void ShopController::OnCreate() { instance_ = this; }

std::shared_ptr<::ShopRewardsController> ShopController::ShopRewardsController() {
    if (!_shopRewardsController) _shopRewardsController = std::make_shared<::ShopRewardsController>(this);
    return _shopRewardsController;
}

void ShopController::OpenShopAdsSoft() {
    OpenedTabs.push_back(CoinsTab);
    Engine::Debug::Log("[ShopController] Open the shop on tab " + std::to_string(CoinsTab), this);
    if (Dialogue::GameDialog* dialog = Dialogue::GameDialogInstance::Instance()) dialog->Clear();
}
