#pragma once
// Bus message pushed when the results of a finished craft were taken into the inventory: the item id of
// the first result and the crafting place they came from (0 by hand, else the workbench's entity id).
#include <cstdint>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

class CraftCompleteEvent : public Architecture::EventManager::IEventData {
public:
    CraftCompleteEvent(std::int32_t itemId, std::int32_t craftSourceId)
        : itemId_(itemId), craftSourceId_(craftSourceId) {}

    std::int32_t ItemId() const { return itemId_; }
    std::int32_t CraftSourceId() const { return craftSourceId_; }

private:
    std::int32_t itemId_;
    std::int32_t craftSourceId_;
};

ENGINE_TYPE(CraftCompleteEvent, "Game.Craft.CraftCompleteEvent").Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::Craft
