#pragma once
// The registry of the placements on screen and of the activated offers. An activation is remembered
// and handed to every registered placement of each id the offer lists, in registration order; an end
// or a purchase is forgotten and removed everywhere; a placement that announces itself gets the
// remembered offers it lists and then every running offer is announced again.
//
// Placements are held through their screen controller's handle: one destroyed without its message
// reads empty and is skipped.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/UI/OfferLifeSubscription.h"
#include "Game/Offers/UI/PlacementEvents.h"

namespace Scripts::Offers::UI {

class OffersMainUIController
    : public Architecture::Core::View::UIControllerParent,
      public Architecture::Core::View::IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = Scripts::Offers::MVC::Controllers::OffersController;
    OffersController* Controller() const override { return IControllerHandler<OffersController>::Controller(); }

    void OnPlacementCreate(PlacementCreateEvent& event);
    void OnPlacementDestroy(PlacementDestroyEvent& event);
    std::vector<IPlacementUI*> Placements() const;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SubscribeOffers();
    struct Registered {
        IPlacementUI* placement = nullptr;
        Engine::Ref<Architecture::Core::View::UIController> alive;  // empty once the placement is gone
    };
    void OnOfferActivation(const std::shared_ptr<OfferEntity>& offer);
    void OnOfferGone(std::int32_t offerId);

    std::vector<Registered> _placementsList;
    std::map<std::int32_t, std::shared_ptr<OfferEntity>> _activeOffers;
    OfferLifeSubscription _life;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOffersMainUIController, Scripts::Offers::UI::OffersMainUIController,
               "Scripts.Offers.MVC.Views.OffersMainUIController")
    .Base<Architecture::Core::View::UIControllerParent>();
