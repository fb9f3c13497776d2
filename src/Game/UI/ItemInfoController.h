#pragma once
// The item info popup. Any part pushes ItemInfoController::ShowItemInfo on the root's bus: State true
// shows the popup for ItemId near the screen Position, false hides it.
#include <cstdint>

#include "Architecture/Core/View/UIController.h"
#include "Architecture/EventManager/IEventData.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemInfoController : public Architecture::Core::View::UIController {
public:
    struct ShowItemInfo : Architecture::EventManager::IEventData {
        ShowItemInfo(std::int32_t itemId, bool state, Engine::Vector3 position)
            : ItemId(itemId), State(state), Position(position) {}
        std::int32_t ItemId;
        bool State;
        Engine::Vector3 Position;
    };

    // The item shown, 0 while hidden.
    std::int32_t ShownItem() const { return shownItem_; }
    const Engine::Vector3& ShownPosition() const { return position_; }

    void OnShowItemInfo(ShowItemInfo& message);

protected:
    void Inject(Architecture::Core::AbstractArchitectureManager& root) override;

private:
    std::int32_t shownItem_ = 0;
    Engine::Vector3 position_;
};

ENGINE_TYPE_AS(ItemInfoControllerShowItemInfo, ItemInfoController::ShowItemInfo,
               "Game.UI.ItemInfoController+ShowItemInfo")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::UI
