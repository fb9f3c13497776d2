#pragma once
// A list placement: a carousel of full offer views, one per offer, each built from the template
// ViewPrefabName (no placement postfix) under the carousel's content, first child. Removed views go
// under `_poolTransform` and stay there. The placement hides itself when the carousel is empty.
//
// A template without a reward panel still shows: the error "[Offers] <template> has no
// RewardsUIController" is logged and the reward is left out.
#include <cstdint>
#include <map>
#include <memory>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Game/Offers/Configs/PlacementsConfig.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/UI/IPlacementUI.h"
#include "Game/Offers/UI/OfferUIController.h"
#include "Game/UI/HorizontalElementScrolling.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class OffersPlacementUIController
    : public ::Architecture::Core::View::UIController,
      public ::Scripts::Offers::UI::IPlacementUI,
      public ::Architecture::Core::View::IControllerHandler<::Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = ::Scripts::Offers::MVC::Controllers::OffersController;
    using OfferEntity = ::Scripts::Offers::OfferEntity;
    using OfferPlacementId = ::Scripts::Offers::OfferPlacementId;
    using OfferUIController = ::Scripts::Offers::UI::OfferUIController;

    Engine::Ref<Game::UI::HorizontalElementScrolling> _horizontalElementScrolling;
    Engine::Ref<Engine::Transform> _poolTransform;
    OfferPlacementId _offerPlacementId = OfferPlacementId::None;

    OffersController* Controller() const override { return IControllerHandler<OffersController>::Controller(); }
    ::Architecture::Core::View::UIController* UIController() override { return this; }
    OfferPlacementId Id() const override { return _offerPlacementId; }
    void AddOffer(const std::shared_ptr<OfferEntity>& offer) override;
    void RemoveOffer(std::int32_t offerId) override;
    // Selects the offer's view in the carousel at once; false without a view in the carousel.
    bool SelectOffer(const OfferEntity& offer);
    void UpdateHandler(Game::UI::ScrollData data);

    // The shown view of an offer, or none.
    OfferUIController* View(std::int32_t offerId) const;

    void OnStart() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::map<std::int32_t, Engine::Ref<OfferUIController>> _spawnedOffers;
    ::Scripts::Offers::PlacementsConfig _config;
    Engine::EventToken _updateToken;
    bool _announced = false;
};

}  // namespace Patterns::Scripts::Offers::MVC::Views

ENGINE_TYPE_AS(OffersOffersPlacementUIController, Patterns::Scripts::Offers::MVC::Views::OffersPlacementUIController,
               "Patterns.Scripts.Offers.MVC.Views.OffersPlacementUIController")
    .Base<Architecture::Core::View::UIController>();
