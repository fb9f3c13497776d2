#pragma once
// The item info popup. Any part pushes ItemInfoController::ShowItemInfo on the root's bus: State true
// shows the popup for ItemId 50 units above Position, false hides it (its content is refilled either
// way). The popup is one copy of `slotPrefab`, made on first use under the overlay root.
#include <cstdint>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"
#include "Game/UI/ItemInfoView.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemInfoController : public Architecture::Core::Controller::ControllerMono<> {
public:
    struct ShowItemInfo : Architecture::EventManager::IEventData {
        ShowItemInfo(std::int32_t itemId, bool state, Engine::Vector3 position)
            : ItemId(itemId), State(state), Position(position) {}
        std::int32_t ItemId;
        bool State;
        Engine::Vector3 Position;
    };
    static constexpr float Lift = 50.0f;

    Engine::Ref<ItemInfoView> slotPrefab;    // scene data: the popup template
    Engine::Ref<ItemInfoView> slotInstance;  // the one popup, made on first use
    Patterns::Portable::UI::UISlot::Modules::Spawner<ItemInfoView> spawner;

    // Authoring: the popup template (name, description, icon) under `parent`, inactive.
    static ItemInfoView* CreatePopupTemplate(Engine::SceneObject& parent);

    void Show(ShowItemInfo& data);
    void UpdateItemStats() {}

    void Inject() override {}
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override {}
};

ENGINE_TYPE(ItemInfoController, "Game.UI.ItemInfoController").Implements<Architecture::Core::Controller::IController>();

ENGINE_TYPE_AS(ItemInfoControllerShowItemInfo, ItemInfoController::ShowItemInfo,
               "Game.UI.ItemInfoController+ShowItemInfo")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Game::UI
