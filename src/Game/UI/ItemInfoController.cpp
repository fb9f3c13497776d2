#include "Game/UI/ItemInfoController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"

namespace Game::UI {

void ItemInfoController::Inject(Architecture::Core::AbstractArchitectureManager& root) {
    UIController::Inject(root);
    if (auto* bus = root.EventManager()) bus->SubscribeTo(this, &ItemInfoController::OnShowItemInfo);
}

void ItemInfoController::OnShowItemInfo(ShowItemInfo& message) {
    shownItem_ = message.State ? message.ItemId : 0;
    position_ = message.Position;
    SetActive(message.State);
}

}  // namespace Game::UI
