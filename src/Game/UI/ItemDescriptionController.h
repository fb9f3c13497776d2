#pragma once
// Requests for the small item description popup. A reward tile calls ShowDescription with the item's
// name and its own rect transform; the popup view listens to the two events: OnStateChanged(true)
// first, then OnItemChanged(target, item). The transform is only valid during the raise: a listener
// that keeps it holds it through a handle.
#include <cstdint>
#include <optional>
#include <string>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/DataBase/Classes/ItemBase.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemDescriptionController : public Architecture::Core::Controller::ControllerMono<> {
public:
    using ItemBase = Game::DataBase::Classes::ItemBase;

    Engine::Event<bool> OnStateChanged;
    Engine::Event<Engine::Transform*, const ItemBase&> OnItemChanged;

    // Item { Id = BalanceConverter.ToId(itemName), Name = itemName, Count = 1 } shown beside rectTransform.
    void ShowDescription(const std::string& itemName, Engine::Transform* rectTransform);
    // Records the item; raises nothing for a missing item or transform.
    void ShowMiniDescription(const ItemBase* item, Engine::Transform* rectTransform);

    // The item last asked for (none before the first request).
    const std::optional<ItemBase>& CurrentItem() const { return _currentItem; }

private:
    std::optional<ItemBase> _currentItem;
};

ENGINE_TYPE(ItemDescriptionController, "Game.UI.ItemDescriptionController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::UI
