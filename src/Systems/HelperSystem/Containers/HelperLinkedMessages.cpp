/*
 * Maps a placed-workbench message to the inventory messages linked to it, using a fixed table
 * searched from the top.
 */
#include "Systems/HelperSystem/Containers/HelperLinkedMessages.h"

namespace HelperSystem::Containers {

using Data::MessageType;

const std::vector<MessageType>* HelperLinkedMessages::GetLinkedMessages(MessageType message) {
    // Static, so the returned pointer stays valid after the call; a local table would leave it
    // dangling.
    static const std::vector<LinkedMessage> entries = {
        {MessageType::WorkbenchEatPlaced, {MessageType::InventoryOpenEat}},
        {MessageType::WorkbenchSmithyPlaced, {MessageType::InventoryOpenWeapons}},
        {MessageType::WorkbenchWoodPlaced, {MessageType::InventoryOpenConstructions}},
    };
    for (const auto& e : entries)
        if (e.MessageType == message) return &e.LinkedMessages;
    // A message without an entry gives null rather than an empty list, so callers must test the
    // pointer.
    return nullptr;
}

}  // namespace HelperSystem::Containers
