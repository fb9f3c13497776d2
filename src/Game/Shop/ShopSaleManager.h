#pragma once
// Announces the shop's sale: when created, its banner shows CurrentSale percent.
#include "Game/Shop/ShopSaleUIController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

class ShopSaleManager : public Engine::Component {
public:
    static inline int CurrentSale = 30;

    Engine::Ref<ShopSaleUIController> _uiController;

    void OnCreate() override {
        if (_uiController) _uiController->IndicateSale(CurrentSale);
    }
};

ENGINE_TYPE(ShopSaleManager, "ShopSaleManager").Base<Engine::Component>();
