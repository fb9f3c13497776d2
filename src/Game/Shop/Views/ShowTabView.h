#pragma once
// One tab of the shop's tab bar: icon, localized name, button and the tab's row.
#include <memory>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Shop/ShopCategoryBalance.h"
#include "Systems/Localization/LocalizationText.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ShowTabView : public Patterns::Portable::UI::UISlot::SimpleUISlot {
public:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Systems::Localization::LocalizationText> _name;
    Engine::Ref<Patterns::Portable::UI::UISlot::ButtonUIModule> _button;
    std::shared_ptr<ShopCategoryBalance> _balance;
};
