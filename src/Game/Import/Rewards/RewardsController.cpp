/*
 * Turns reward events and direct calls into grants in two passes: the reward's type, its items'
 * actions and the shop are checked first, and only then is anything handed out. The bus handler
 * and the AddReward overloads go through ProcessReward, while AddRewardItem makes its own checks;
 * both end in GrantItem. ShopKeyOf picks the route for the check as well as for the grant, so the
 * two agree on which items need the shop. Only the bus handler counts a reward and raises
 * OnRewarded; the direct calls do neither.
 */
#include "Game/Import/Rewards/RewardsController.h"

#include <memory>
#include <string>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopRewardsController.h"
#include "engine/log/Debug.h"

using Scripts::Rewards::ActionType;

namespace {

std::string ActionName(ActionType action) { return Engine::TypeRegistry::EnumName(action); }

// The grant-by-key table's key of an action; null for actions granted otherwise or not at all.
const char* ShopKeyOf(ActionType action) {
    switch (action) {
        case ActionType::ADD_ITEM: return ShopRewardsController::ADD_ITEM;
        case ActionType::ADD_GOLD: return ShopRewardsController::COINS_ACTION_KEY;
        case ActionType::REMOVE_ADS:
        case ActionType::DISABLE_AD: return ShopRewardsController::NO_ADS;
        case ActionType::ADD_PREMIUM: return ShopRewardsController::PREM_ACC;
        // Null also covers ADD_ITEM_TO_INVENTORY, which GrantItem handles before it asks for a
        // key.
        default: return nullptr;
    }
}

// Looked up again on every call rather than cached; null when there is no shop controller or it
// has no grant table.
std::shared_ptr<ShopRewardsController> ShopGrants() {
    auto* shop = ShopController::Instance();
    return shop ? shop->ShopRewardsController() : nullptr;
}

void GrantToInventory(const Scripts::Rewards::RewardItem& item) {
    auto record = Game::Inventory::ItemRecord::Builder::CreateRecord(item.ItemName, item.Count);
    if (!record) {
        Engine::Debug::LogError("[RewardsController] No item \"" + item.ItemName + "\": nothing granted");
        return;
    }
    // The whole record counts as left over until the inventory takes it, so without a ready
    // inventory all of it goes to the inbox. If 5 are granted and Add hands back a record of 2,
    // only those 2 go on.
    Game::Inventory::ItemRecordPtr left = record;
    if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady())
        left = inventory->Add(record);
    if (!left) return;
    if (auto rest = Game::InboxStorageController::Instance()->Add(left))
        Engine::Debug::LogError("[RewardsController] The inbox did not take " + std::to_string(rest->Count()) + " " +
                                item.ItemName);
}

}  // namespace

void RewardsController::Inject() {
    ControllerMono::Inject();
    if (auto* manager = ControllersManager())
        _itemController = manager->GetController<Scripts::Shop::Views::Reward::ItemController>();
}

void RewardsController::Subscribe() {
    ControllerMono::Subscribe();
    // The check keeps a repeated Subscribe from registering the handler a second time.
    if (auto* bus = EventManager())
        if (!bus->IsSubscribed(this, &RewardsController::RewardEventHandler))
            bus->SubscribeTo(this, &RewardsController::RewardEventHandler);
}

void RewardsController::Unsubscribe() {
    ControllerMono::Unsubscribe();
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &RewardsController::RewardEventHandler);
}

bool RewardsController::HasReward(std::int32_t rewardId) const {
    if (auto* model = Model())
        for (const auto& config : model->RewardConfigs())
            if (config && config->RewardId == rewardId) return true;
    return false;
}

void RewardsController::AddReward(const RewardConfig& config) { ProcessReward(config, 1); }

void RewardsController::AddReward(std::int32_t rewardID) {
    if (auto* model = Model()) ProcessReward(model->GetPivot(rewardID), 1);
}

void RewardsController::AddRewardItem(const RewardItem& item) {
    if (!IsAccepted(item.ActionType)) {
        Engine::Debug::LogError("[RewardsController] Item " + item.ItemName + " not granted: action " +
                                    ActionName(item.ActionType) + " is not accepted",
                                this);
        return;
    }
    // Only actions with a shop key need the shop; an ADD_ITEM_TO_INVENTORY item passes without
    // one.
    if (ShopKeyOf(item.ActionType) && !ShopGrants()) {
        Engine::Debug::LogError("[RewardsController] Item " + item.ItemName + " not granted: no ShopController", this);
        return;
    }
    GrantItem(item, true);
}

void RewardsController::RewardEventHandler(Patterns::Scripts::Rewards::Events::RewardEvent& e) {
    auto* model = Model();
    if (!model) {
        Engine::Debug::LogError(
            "[RewardsController] No RewardsModel: reward " + std::to_string(e.RewardId()) + " not granted", this);
        return;
    }
    // Several rows with this id make GetPivot throw, so the event ends here with nothing granted
    // or counted.
    const RewardConfig config = model->GetPivot(e.RewardId());
    // This tests whether a list came back, not whether it has entries: a reward without items
    // still counts and raises OnRewarded.
    if (!ProcessReward(config, e.Amount())) return;
    ++granted_;
    OnRewarded.Raise(config);
}

// A range test that relies on the order of the enum: a value added between the two ends is
// accepted without a change here.
bool RewardsController::IsAccepted(ActionType action) {
    return action >= ActionType::ADD_ITEM && action <= ActionType::DISABLE_AD;
}

std::optional<std::vector<RewardsController::RewardItem>> RewardsController::ProcessReward(const RewardConfig& config,
                                                                                           std::int32_t amount) {
    const std::string reward = "[RewardsController] Reward " + std::to_string(config.RewardId) + " not granted: ";
    if (config.RewardType == RewardType::LOOTBOX) {
        Engine::Debug::LogError(reward + "a LOOTBOX reward cannot be granted", this);
        return std::nullopt;
    }
    auto* model = Model();
    // The items are copied, so the loops below do not depend on the model's list while grants run.
    const std::vector<RewardItem> items = model ? model->GetItems(config.RewardId) : std::vector<RewardItem>{};
    bool needsShop = false;
    // All items are checked before the first grant, so a bad action on the last item refuses the
    // whole reward instead of leaving it half granted.
    for (const RewardItem& item : items) {
        if (!IsAccepted(item.ActionType)) {
            Engine::Debug::LogError(reward + "item " + item.ItemName + " has the action " + ActionName(item.ActionType),
                                    this);
            return std::nullopt;
        }
        needsShop = needsShop || ShopKeyOf(item.ActionType);
    }
    // With amount 0 nothing is granted, so a missing shop is no reason to refuse.
    if (needsShop && amount > 0 && !ShopGrants()) {
        Engine::Debug::LogError(reward + "no ShopController to grant through", this);
        return std::nullopt;
    }
    // Copies are granted item by item: items A and B with amount 2 go A, A, B, B. Only the first
    // copy may warn. An amount of zero or less grants nothing but still returns the list, which
    // the caller takes as success.
    for (const RewardItem& item : items)
        for (std::int32_t i = 0; i < amount; ++i) GrantItem(item, i == 0);
    return items;
}

void RewardsController::GrantItem(const RewardItem& item, bool warn) {
    // Must come before the key lookup: this action has no shop key and would otherwise end in the
    // no-grant warning.
    if (item.ActionType == ActionType::ADD_ITEM_TO_INVENTORY) {
        GrantToInventory(item);
        return;
    }
    const char* key = ShopKeyOf(item.ActionType);
    if (!key) {
        if (warn) Engine::Debug::LogWarning("[RewardsController] No grant for " + ActionName(item.ActionType));
        return;
    }
    auto grants = ShopGrants();
    if (!grants) return;  // checked before the reward started
    // The shop's table works on balance rows, so a row is made up for this one grant from the
    // item's name, count and key.
    auto row = std::make_shared<ShopBalance>();
    row->ItemName = item.ItemName;
    row->ItemCount = item.Count;
    row->ShopKey = key;
    grants->Activate(row);
}
