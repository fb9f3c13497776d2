/*
 * Parses an item stack from its text and moves it into the player's inventory, spilling what does
 * not fit. All parsing happens in the constructor, so a reward that exists has an id and a count
 * that were whole numbers; their range is not checked here. Applying it tests for an inventory and
 * a place for the remainder before adding anything, and sets the applied flag last.
 */
#include "Systems/QuestSystem/Rewards/ItemReward.h"

#include <stdexcept>
#include <vector>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropManager.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/types/ValueText.h"

namespace Systems::QuestSystem::Rewards {

namespace {
// Parses the characters from `from` up to, but not including, `to`; the error quotes the whole
// text rather than the piece.
std::int32_t Piece(const std::string& value, std::size_t from, std::size_t to) {
    auto n = Engine::ValueText::ParseInt32(std::string_view(value).substr(from, to - from));
    if (!n) throw std::invalid_argument("item reward \"" + value + "\" is not \"id|count\"");
    return *n;
}
}  // namespace

ItemReward::ItemReward(const std::string& value)
    : RewardItem(Helpers::QuestConstants::REWARD_ITEM, Engine::AnyValue::Text(value)) {
    const auto first = value.find(SEPARATOR);
    if (first == std::string::npos) throw std::invalid_argument("item reward \"" + value + "\" has no count");
    // The count lies between the first two separators: in "12|5|x" they are at 2 and 4, giving id
    // 12 and count 5. Without a second one the count runs to the end of the text.
    auto second = value.find(SEPARATOR, first + 1);
    if (second == std::string::npos) second = value.size();
    _itemID = Piece(value, 0, first);
    _itemCount = Piece(value, first + 1, second);
}

std::string ItemReward::GetSprite() const {
    if (!SpriteManager::HasInstance()) return {};
    // A record of one piece is created only to learn the item's name, by which the sprite is
    // looked up.
    auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(_itemID, 1);
    auto sprite = record ? SpriteManager::Instance()->ToSprite(record->Name()) : nullptr;
    if (!sprite) return {};
    const std::string& name = sprite->Name();
    // Cuts the name at its first parenthesis: "Axe(Clone)" becomes "Axe". Without one, find
    // returns npos and substr keeps the whole name.
    return name.substr(0, name.find('('));
}

void ItemReward::ApplyReward() {
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!storage) throw std::runtime_error("no inventory for an item reward");
    auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(_itemID, _itemCount);
    const bool canSpill = Game::Drop::DropManager::HasInstance();
    // The fit matters only when nothing can be spilled; throwing here leaves the inventory
    // untouched. With a drop manager a partial fit is acceptable.
    if (!canSpill && !storage->CanAdd(record))
        throw std::runtime_error("item reward " + std::to_string(_itemCount) + " x " + std::to_string(_itemID) +
                                 " does not fit the inventory and there is nowhere to drop it");
    std::vector<Game::Inventory::ItemRecordPtr> left =
        storage->Add(std::vector<Game::Inventory::ItemRecordPtr>{record});
    if (!left.empty()) {
        // The drop point stays at the origin when there is no player.
        Engine::Vector3 at(0.0f, 0.0f, 0.0f);
        if (Game::Player::PlayerObject::HasInstance())
            if (auto* player = Game::Player::PlayerObject::Instance()) at = player->GetTransform().Position();
        const std::string what = Game::Drop::DropManager::Describe(left);
        if (canSpill) {
            Engine::Debug::LogWarning("[Quests] item reward: the inventory is full; " + what +
                                      " dropped at the player");
            Game::Drop::DropManager::Instance()->ProcessExtraDrop(at, left);
        } else {
            // Reached only when CanAdd accepted the stack but Add still returned a remainder.
            Engine::Debug::LogError("[Quests] item reward: " + what + " did not fit and could not be dropped");
        }
    }
    SetIsRewardApplied(true);
}

}  // namespace Systems::QuestSystem::Rewards
