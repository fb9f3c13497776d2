#pragma once
// An icon placement: a self-advancing carousel of small offer icons (one per offer) built from the
// offer's MiniViewPrefab presenter, else the collection's default one. An icon's more-information
// button selects the offer's full view in the list placement of the same screen tree and shows that
// placement (hides it when the offer has no view there). Removed icons go under `_poolTransform`
// and are never reused.
//
// A template without a MoreInformationUIController still shows: the error "[Offers] <template> has
// no MoreInformationUIController" is logged and the icon has no selection.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Game/Offers/Configs/PlacementsConfig.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/UI/IPlacementUI.h"
#include "Game/Offers/UI/OfferPresenter.h"
#include "Game/Offers/UI/OffersPlacementUIController.h"
#include "Game/UI/AutoScrolling.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class IconOfferPlacementUIController
    : public ::Architecture::Core::View::UIController,
      public ::Scripts::Offers::UI::IPlacementUI,
      public ::Architecture::Core::View::IControllerHandler<::Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = ::Scripts::Offers::MVC::Controllers::OffersController;
    using OfferEntity = ::Scripts::Offers::OfferEntity;
    using OfferPlacementId = ::Scripts::Offers::OfferPlacementId;

    static constexpr float AutoScrollSeconds = 5.0f;

    Engine::Ref<Engine::Transform> spawnTransform;
    Engine::Ref<Engine::Transform> _poolTransform;
    OfferPlacementId _offerPlacementId = OfferPlacementId::None;
    Engine::Ref<::Scripts::UI::Scrolling::AutoScrolling> _autoScrolling;
    std::string _viewHeaderLocalizeKeyFormat = "Offers_New/Offer_Lable_{0}";

    OffersController* Controller() const override { return IControllerHandler<OffersController>::Controller(); }
    ::Architecture::Core::View::UIController* UIController() override { return this; }
    OfferPlacementId Id() const override { return _offerPlacementId; }
    void AddOffer(const std::shared_ptr<OfferEntity>& offer) override;
    void RemoveOffer(std::int32_t offerId) override;
    void ChangeActiveHudPlacement(bool state) { SetActive(state); }

    // The shown icon of an offer, or none; the list placement found at initialization, or none.
    OfferPresenter* Icon(std::int32_t offerId) const;
    OffersPlacementUIController* ListPlacement() const { return _offersPlacementUIController.Get(); }

    void OnStart() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    // The presenter template for the offer and its collection entry's name; none without one.
    OfferPresenter* Template(const OfferEntity& offer, std::string& name) const;
    void Select(const std::shared_ptr<OfferEntity>& offer);

    std::map<std::int32_t, Engine::Ref<OfferPresenter>> _spawnedOffers;
    ::Scripts::Offers::PlacementsConfig _config;
    Engine::Ref<OffersPlacementUIController> _offersPlacementUIController;
    bool _announced = false;
};

}  // namespace Patterns::Scripts::Offers::MVC::Views

ENGINE_TYPE_AS(OffersIconOfferPlacementUIController,
               Patterns::Scripts::Offers::MVC::Views::IconOfferPlacementUIController,
               "Patterns.Scripts.Offers.MVC.Views.IconOfferPlacementUIController")
    .Base<Architecture::Core::View::UIController>();
