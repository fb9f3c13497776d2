#pragma once
// One view of the shop's confirmation panel: a slot (name text, icon, buy button) with the item's
// description, price, limit, content slots and, for boxes, the chances text.
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Shop/Views/ShopLimitationView.h"
#include "Game/Shop/Views/ShopPriceView.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ShopConfirmationView : public Patterns::Portable::UI::UISlot::SimpleUISlot {
public:
    Engine::Ref<Patterns::Portable::UI::UISlot::DescriptionUIModule> descriptionUIModule;
    Engine::Ref<ShopPriceView> shopPriceUIModule;
    Engine::Ref<ShopLimitationView> shopLimitationUIModule;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule> spawnerUIModule;
    Engine::Ref<Engine::SceneObject> boxChancesText;
    // The second description (a box's count in the inbox); set in the scene.
    Engine::Ref<Patterns::Portable::UI::UISlot::DescriptionUIModule> countDescription;
};
