/*
 * Builds the tiles of a reward panel and keeps its price texts in step with a reward record.
 * Initialize takes the tile templates from the model and must run before tiles are spawned.
 * InitializeReward sorts the items, switches the price listener to the new record and respawns the
 * tiles; the list overload just respawns. _rewardEntity is shared between InitializeReward,
 * Subscribe, Unsubscribe and UpdatePrice, and the panel should be registered with no record but
 * that one.
 */
#include "Game/Import/Rewards/Views/RewardsUIController.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Import/Rewards/DiscountExtensions.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Scripts::Rewards {

void RewardsUIController::Initialize() {
    AbstractRewardsUIElement::Initialize();
    auto* model = RewardsModel();
    auto* assets = model ? model->RewardAssetsCollection() : nullptr;
    if (!assets) {
        Engine::Debug::LogError("[RewardsUIController] No RewardAssetsCollection: no tile templates", this);
        return;
    }
    _firstRewardViewPrefab = assets->FirstRewardView();
    _rewardsViewPrefab = assets->RewardView();
    _newRewardsViewPrefab = assets->NewRewardView();
    _lastRewardViewPrefab = assets->LastRewardView();
}

void RewardsUIController::Subscribe() {
    AbstractRewardsUIElement::Subscribe();
    // InitializeReward may already have registered this panel with the record, hence the removal
    // before the add.
    if (_rewardEntity) {
        _rewardEntity->RemoveOnChangePrice(this, &RewardsUIController::UpdatePrice);  // never twice
        _rewardEntity->AddOnChangePrice(this, &RewardsUIController::UpdatePrice);
    }
}

void RewardsUIController::Unsubscribe() {
    AbstractRewardsUIElement::Unsubscribe();
    // The record itself is kept, so a later Subscribe can register with it again.
    if (_rewardEntity) _rewardEntity->RemoveOnChangePrice(this, &RewardsUIController::UpdatePrice);
}

void RewardsUIController::InitializeReward(std::int32_t rewardId, std::int32_t /*offerId*/) {
    auto* model = RewardsModel();
    std::vector<RewardItem> items = model ? model->GetItems(rewardId) : std::vector<RewardItem>{};
    // The sort works on a copy, so the model's order is unchanged. std::sort is not stable: items
    // of equal Rare may come out in any order.
    std::sort(items.begin(), items.end(), [](const RewardItem& a, const RewardItem& b) { return a.Rare > b.Rare; });
    // The old record must be released while the pointer still leads to it; otherwise it would go
    // on reporting its price changes to this panel.
    if (_rewardEntity) _rewardEntity->RemoveOnChangePrice(this, &RewardsUIController::UpdatePrice);
    _rewardEntity.reset();
    if (model) {
        auto it = model->RewardEntities().find(rewardId);
        // A reward without a live record still gets its tiles, but no price updates.
        if (it != model->RewardEntities().end()) _rewardEntity = it->second;
    }
    if (_rewardEntity) _rewardEntity->AddOnChangePrice(this, &RewardsUIController::UpdatePrice);
    ClearTiles();
    Spawn(items);
}

void RewardsUIController::Initialize(const std::vector<RewardItem>& items) {
    ClearTiles();
    Spawn(items);
}

void RewardsUIController::Spawn(const std::vector<RewardItem>& items) {
    // An earlier empty list may have switched the root off, so it is switched on before tiles are
    // added.
    if (auto* root = rewardsRoot.Get()) root->Owner()->SetActive(true);
    const int count = static_cast<int>(items.size());
    // The slot layouts are used for exactly 3 or 6 items, and just when both containers are set.
    const bool slotContents = (count == 3 || count == 6) && ThreeSlotContent && SixSlotContent;
    for (int i = 0; i < count && i < viewLimit; ++i) {
        Engine::Transform* parent = (i == 0 && firstRewardRoot) ? firstRewardRoot.Get() : rewardsRoot.Get();
        // The slot container takes precedence over firstRewardRoot, so in these layouts the first
        // tile sits with the others.
        if (slotContents) parent = count == 3 ? ThreeSlotContent.Get() : SixSlotContent.Get();
        // With viewLimit 8 and 10 items, seven item tiles are followed by "+3" (10 - 8 + 1), which
        // counts the item whose place the overflow tile takes. With exactly 8 items the last place
        // holds a normal tile.
        if (i == viewLimit - 1 && count > viewLimit) {
            if (auto* last = RewardTiles::Spawn(_lastRewardViewPrefab.Get(), parent)) {
                last->Initialize("+" + std::to_string(count - viewLimit + 1), [] {});
                _spawned.emplace_back(last);
            }
            continue;
        }
        auto* tile = RewardTiles::Spawn(_newRewardsViewPrefab.Get(), parent);
        if (!tile) continue;
        // The Ref lets a tap find out whether the panel still exists; if not, no description is
        // requested.
        Engine::Ref<RewardsUIController> self(this);
        RewardTiles::SetUpItem(*tile, items[static_cast<std::size_t>(i)], RewardsModel(), _itemController(), [self] {
            auto* panel = self.Get();
            return panel ? panel->_itemsUIEventController() : nullptr;
        });
        _spawned.emplace_back(tile);
    }
    if (items.empty()) {
        if (auto* root = rewardsRoot.Get()) root->Owner()->SetActive(false);
    } else if (sparks1 && sparks2) {
        // The first effect is for a single item, the second for several. An empty list does not
        // reach this branch and leaves both as they were.
        sparks1->SetActive(count == 1);
        sparks2->SetActive(count > 1);
    }
}

void RewardsUIController::UpdatePrice(Engine::Decimal price) {
    auto* model = RewardsModel();
    if (!model || !_rewardEntity) return;
    const RewardConfig config = model->GetPivot(_rewardEntity->RewardId());
    if (auto* ribbon = discountRibbon.Get()) {
        if (auto* text = discountRibbonText.Get()) text->SetTextValue(LableLocalizeKey);
        if (auto* panel = discountPanel.Get()) panel->SetActive(config.Discount > 0.0f);
        // The ribbon depends on its label key alone, while the discount panel depends on the
        // discount, so either can show without the other.
        ribbon->SetActive(!LableLocalizeKey.empty());
    }
    // A free reward has its ribbon updated above but leaves the three price texts alone.
    if (config.Currency == CurrencyType::Free) return;
    auto* prices = _priceController();
    const std::string currency = prices ? prices->GetCurrency(config.RewardId) : std::string();
    const float percentage = config.Discount * 100.0f;
    float oldPrice = price.ToFloat();
    try {
        // The incoming price is already discounted, so the old price is worked back from it.
        // Discount is a fraction: at 0.25 a price of 3 gives 3 / 0.75 = 4 before rounding, and the
        // label reads "25%". If the calculation throws, the error is logged and the current price
        // stands in as the old one.
        oldPrice = DiscountExtensions::SmartRound(price / Engine::Decimal::FromFloat(1.0f - config.Discount)).ToFloat();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(
            std::runtime_error(std::string("Cant round ") + e.what() +
                               " for rewardConfig.RewardId == " + std::to_string(config.RewardId)),
            this);
    }
    if (auto* text = offerDiscount.Get()) text->SetText(Engine::Invariant::FormatG7(percentage) + "%");
    if (auto* text = offerPrice.Get()) text->SetText(currency + " " + price.ToString());
    if (auto* text = offerOldPrice.Get()) text->SetText(currency + Engine::Invariant::FormatG7(oldPrice));
}

}  // namespace Scripts::Rewards
