#pragma once
// The game scene's shop logic. For now it only opens the shop on request: there is no shop screen
// yet, so each request is recorded (OpenedTabs) and logged. Instance() is the controller of the loaded
// game scene (set when its object is created) and reads null once it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Shop/ShopPivot.h"
#include "Game/Shop/ShopRewardsController.h"
#include "engine/events/Event.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

class ShopController : public Architecture::Core::Controller::ControllerMono<> {
public:
    static constexpr int CoinsTab = 2;

    static ShopController* Instance() { return instance_.Get(); }

    static inline Engine::Event<const ShopPivot&> OnProductBuy;
    static inline Engine::Event<const std::string&> OnPurchaseStarted;

    // The grants by shop key, created on first use and kept.
    std::shared_ptr<::ShopRewardsController> ShopRewardsController();

    // The shop on the coins tab (crafting calls it when coins lack); also closes an open dialog.
    void OpenShopAdsSoft();

    // The tabs the shop was asked to open, oldest first.
    std::vector<int> OpenedTabs;

    void OnCreate() override;

private:
    static inline Engine::Ref<ShopController> instance_;
    std::shared_ptr<::ShopRewardsController> _shopRewardsController;
};

ENGINE_TYPE(ShopController, "ShopController").Implements<Architecture::Core::Controller::IController>();
