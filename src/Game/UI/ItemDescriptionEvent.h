#pragma once
// A bus message asking for the item description popup beside a rect transform. Nothing sends it yet;
// ItemDescriptionController still listens for it. The transform is held by a handle: it reads empty
// once the transform is gone.
#include <string>
#include <utility>

#include "Architecture/EventManager/IEventData.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemDescriptionEvent : public Architecture::EventManager::IEventData {
public:
    ItemDescriptionEvent(std::string itemName, Engine::Transform* screenPosition, bool state)
        : itemName_(std::move(itemName)), screenPosition_(screenPosition), state_(state) {}

    const std::string& ItemName() const { return itemName_; }
    Engine::Transform* ScreenPosition() const { return screenPosition_.Get(); }
    bool State() const { return state_; }

private:
    std::string itemName_;
    Engine::Ref<Engine::Transform> screenPosition_;
    bool state_ = false;
};

ENGINE_TYPE(ItemDescriptionEvent, "Game.UI.ItemDescriptionEvent").Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::UI
