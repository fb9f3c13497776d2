#pragma once
// The reward item lookup: an item name's icon (SpriteManager::ToSprite, with its warning for an
// unknown name). The static Controller is the last one created; it reads empty once that is gone.
#include <memory>
#include <string>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Shop::Views::Reward {

class ItemController : public Architecture::Core::Controller::ControllerMono<> {
public:
    struct ItemEntity {
        std::shared_ptr<Engine::Sprite> ItemIcon;
    };

    static ItemController* Controller() { return controller_.Get(); }

    void OnCreate() override { controller_ = this; }

    ItemEntity GetItemEntity(const std::string& itemName) const;

private:
    static inline Engine::Ref<ItemController> controller_;
};

ENGINE_TYPE(ItemController, "Scripts.Shop.Views.Reward.ItemController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Scripts::Shop::Views::Reward
