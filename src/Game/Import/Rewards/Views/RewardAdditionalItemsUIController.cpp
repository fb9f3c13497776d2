/*
 * Fills a grid window with one tile per reward item and tops up the last row with empty tiles.
 * Initialize must have taken the tile template before a window is opened, as the tiles are copies
 * of it. Both OpenWindow overloads end in the same list-based spawn, which replaces the tiles held
 * in _spawned, and then show the window. Closing hides it and destroys those tiles.
 */
#include "Game/Import/Rewards/Views/RewardAdditionalItemsUIController.h"

#include "Game/Import/Rewards/Views/RewardTiles.h"
#include "engine/log/Debug.h"

namespace Patterns::Scripts::Offers::MVC::Views {

void RewardAdditionalItemsUIController::Initialize() {
    auto* controller = _rewardsController();
    auto* model = controller ? controller->Model() : nullptr;
    if (auto* assets = model ? model->RewardAssetsCollection() : nullptr) {
        _rewardPrefab = assets->RewardView();
        _voidSprite = assets->VoidSprite();
    } else {
        Engine::Debug::LogError("[RewardAdditionalItemsUIController] No RewardAssetsCollection: no tile template",
                                this);
    }
    // The grid's own constraint count replaces the default of 4, so the filler count matches the
    // row length of the layout. Without a grid the default stays.
    if (auto* g = grid.Get()) _limitItemsInLine = g->ConstraintCount();
    SetActive(false);
}

void RewardAdditionalItemsUIController::Subscribe() {
    UIController::Subscribe();
    // The token is kept so that Unsubscribe can remove exactly this listener.
    if (auto* button = _closeButton.Get()) closeToken_ = button->OnClick().AddListener(this, [this] { CloseWindow(); });
}

void RewardAdditionalItemsUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (auto* button = _closeButton.Get()) button->OnClick().RemoveListener(closeToken_);
    closeToken_ = {};
}

void RewardAdditionalItemsUIController::OpenWindow(std::int32_t rewardId, std::int32_t viewLimit) {
    SpawnRewardList(rewardId, viewLimit);
    SetActive(true);
}

void RewardAdditionalItemsUIController::OpenWindow(const std::vector<RewardItem>& items, std::int32_t viewLimit) {
    SpawnRewardList(items, viewLimit);
    SetActive(true);
}

void RewardAdditionalItemsUIController::CloseWindow() {
    SetActive(false);
    DestroyRewardList();
}

void RewardAdditionalItemsUIController::DestroyRewardList() { RewardTiles::Clear(_spawned); }

void RewardAdditionalItemsUIController::SpawnRewardList(std::int32_t rewardId, std::int32_t viewLimit) {
    auto* controller = _rewardsController();
    auto* model = controller ? controller->Model() : nullptr;
    // Without a model the list is empty, and the window still opens, just without tiles.
    SpawnRewardList(model ? model->GetItems(rewardId) : std::vector<RewardItem>{}, viewLimit);
}

void RewardAdditionalItemsUIController::SpawnRewardList(const std::vector<RewardItem>& given, std::int32_t) {
    const std::vector<RewardItem> items = given;  // a copy: the tiles' set-up may touch the model
    // Clearing here makes a second OpenWindow without a close replace the tiles instead of adding
    // to them.
    DestroyRewardList();
    auto* controller = _rewardsController();
    Engine::Transform* parent = grid ? &grid->GetTransform() : nullptr;
    for (const RewardItem& item : items) {
        auto* tile = RewardTiles::Spawn(_rewardPrefab.Get(), parent);
        if (!tile) continue;
        // The tap callback may run long after this call, so it holds a Ref and not a bare this. If
        // the window no longer resolves, it yields null and the tap does nothing.
        Engine::Ref<RewardAdditionalItemsUIController> self(this);
        RewardTiles::SetUpItem(*tile, item, controller ? controller->Model() : nullptr, _itemController(), [self] {
            auto* window = self.Get();
            return window ? window->_itemsUIEventController() : nullptr;
        });
        _spawned.emplace_back(tile);
    }
    // A row length of zero or less is taken as 1, which avoids a modulo by zero and means no
    // fillers are needed.
    const int inLine = _limitItemsInLine > 0 ? _limitItemsInLine : 1;
    const int rest = static_cast<int>(_spawned.size()) % inLine;
    // With 6 tiles and rows of 4, rest is 2 and two fillers follow. With 8 tiles, or none at all,
    // rest is 0 and nothing is added.
    if (rest == 0) return;
    for (int i = 0; i < inLine - rest; ++i) {
        auto* tile = RewardTiles::Spawn(_rewardPrefab.Get(), parent);
        if (!tile) break;
        // A filler has no text, no click action and, for lack of a sprite, a disabled icon. It
        // joins _spawned so that it is destroyed with the item tiles.
        tile->Initialize("", nullptr, nullptr, nullptr);
        _spawned.emplace_back(tile);
    }
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
