#pragma once
// Runs the life of every offer: activates offers whose conditions hold when a condition event
// arrives, lets each group put forward one offer at a time, ends offers whose window passed (every
// frame) or whose forced condition holds, records displays and purchases, and tracks open placements.
// Bound to the purchase service: ungrouped offers are activated and ended by events only while the
// store is connected; groups and the per-frame expiry run regardless. "Now" is the device's local
// time at the call.
//
// - A window end equal to now is neither showing nor expired.
// - Absent groups (no group rows) count as no groups here (the model warned once).
// - A purchase success for an id no loaded offer has logs "[OffersController] No offer " + id and
//   changes nothing.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Offers/Conditions/IConditionEventData.h"
#include "Game/Offers/MVC/Models/OffersModel.h"
#include "Game/Offers/OfferEvents.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/Core/ServiceControllerMono.h"
#include "engine/events/Event.h"

namespace Scripts::Offers::MVC::Controllers {

using OfferPtr = std::shared_ptr<OfferEntity>;

class OffersController
    : public Services::Core::ServiceControllerMono<Services::ConcreteServices::Billing::BillingService,
                                                   Models::OffersModel> {
public:
    Engine::Event<const OfferPtr&> OnOfferActivation;  // an offer is to be shown
    Engine::Event<std::int32_t> OnOfferEnds;           // an offer ended without purchase
    Engine::Event<std::int32_t> OnOfferPurchased;      // a purchase was recorded
    Engine::Event<OfferPlacementId, bool> OnOfferPlacementStatusChanged;

    const std::set<OfferPlacementId>& OfferPlacementIds() const { return _offerPlacementIds; }

    void Subscribe() override;
    void Unsubscribe() override;
    void OnFrame() override;  // ends the offers whose window passed

    // ---- predicates
    bool IsShowing(const OfferEntity& offer) const;
    bool IsExpired(const OfferEntity& offer) const;
    bool IsActiveConditions(const OfferEntity& offer) const;
    bool IsActiveForcedConditions(const OfferEntity& offer) const;
    bool IsReadyToShow(const OfferEntity& offer) const;

    // ---- operations
    void IgnoreOffer(std::int32_t offerId);
    void OnConditionHandler(IConditionEventData& event);
    void OnPurchaseSuccessful(OfferEvents::OfferPurchaseSuccessfulEvent& event);
    void UpdateOffers(const std::vector<OfferPtr>& offers);
    void UpdateOfferGroups();
    void UpdateAllOffers();
    void OfferDisplayed(std::int32_t offerId, OfferPlacementId placement);
    void StartPurchaseFlow(const OfferEntity& offer);
    void StartPurchaseFlow(const OfferEntity& offer, const std::string& placement);
    void PlacementStatusChanged(OfferPlacementId placement, bool open);
    void CloseOffer() {}

    // ---- without callers
    void ShowOffer(const OfferPtr& offer) { OnOfferActivation.Raise(offer); }
    bool IsOfferActive(const OfferEntity& offer) const;
    bool IsActivePlacement(OfferPlacementId placement) const;
    bool IsShowingPlacement(OfferPlacementId placement);
    bool CanShowOffer(OfferPlacementId placement) const;
    bool CheatShowOffer(std::int32_t) { return true; }
    bool ReloadOffer(std::int32_t) { return false; }
    void ReloadAllOffers() {}
    bool ShowAvailableOffers() { return true; }

    // The offers with that placement, in model order.
    std::vector<OfferPtr> OffersOf(OfferPlacementId placement) const;

private:
    bool IsConnected() const { return _service && _service->IsConnected(); }
    void Push(Architecture::EventManager::IEventData& message);

    std::set<OfferPlacementId> _offerPlacementIds;
    std::vector<OfferPtr> _offersBuffer;
    bool _subscribed = false;
};

}  // namespace Scripts::Offers::MVC::Controllers

ENGINE_TYPE_AS(ScriptsOffersOffersController, Scripts::Offers::MVC::Controllers::OffersController,
               "Scripts.Offers.MVC.Controllers.OffersController")
    .Implements<Services::Core::IServiceController<Services::ConcreteServices::Billing::BillingService>>()
    .Implements<Architecture::Core::Controller::IController>();
