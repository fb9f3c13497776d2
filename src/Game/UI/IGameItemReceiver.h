#pragma once
// A world object that takes one inventory item to start something (a farm plot a seed, a tameable
// creature its feed, the extractor its resource). The item-transfer panel talks to it through this.
//
// - RequiredItems(): the item names it accepts; the panel's fill button takes the first inventory
//   stack whose name is one of them.
// - Description(): shown under the hint and after the tip about a missing item.
// - DefaultIconName(): the item name behind the slot icon and the hint.
// - CanTransfer(record): whether this record may be handed over now (false for none).
// - ItemMoved(source, record): one unit of the record already left `source`; the receiver starts.
// - IsReceiverActive(): still waiting for an item.
//
// Receivers are scene components: the panel holds them by a handle that reads empty once they are gone.
#include <string>
#include <vector>

#include "Game/Core/Storage/ItemStorage.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class IGameItemReceiver {
public:
    virtual ~IGameItemReceiver() = default;

    virtual std::vector<std::string> RequiredItems() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string DefaultIconName() const = 0;
    virtual bool CanTransfer(const Game::Inventory::ItemRecordPtr& record) = 0;
    virtual void ItemMoved(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record) = 0;
    virtual bool IsReceiverActive() const = 0;
};

ENGINE_INTERFACE(IGameItemReceiver, "Game.UI.IGameItemReceiver");

}  // namespace Game::UI
