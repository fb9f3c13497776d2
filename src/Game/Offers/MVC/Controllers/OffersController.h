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
//
// Buying (OfferPurchaseRequestEvent on the bus), decided by the reward's row:
// - Real with a store product: the store purchase of its PurchaseId starts and the request is
//   remembered by product; a second request of a product whose purchase is pending is ignored. The
//   grant happens in the purchase chain (BillingConsumeProcessor), which calls OnRewardDelivered once
//   the grant is committed; a failed store answer forgets the request and raises OnOfferPurchaseFailed.
// - Free: granted at once through RewardsController (while the offer is in stock), then the success
//   event, whose purchase record commits the slot with the grant.
// - Gold, Ads, "%dynamic%" or an empty product: "[OffersController] Offer " + id + " cannot be
//   bought: " + reason (warning), nothing else.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Offers/Conditions/IConditionEventData.h"
#include "Game/Offers/MVC/Models/OffersModel.h"
#include "Game/Offers/OfferEvents.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/Core/ServiceControllerMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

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
    Engine::Event<std::int32_t, const std::string&> OnOfferPurchaseFailed;  // offer id, the store's answer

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
    void OnPurchaseRequest(OfferEvents::OfferPurchaseRequestEvent& event);
    // The reward of a store product was granted and committed in the purchase chain: pushes the
    // success of the request remembered for the product. False when none was remembered.
    bool OnRewardDelivered(const std::string& productId, std::int32_t rewardId);
    bool IsPurchasePending(const std::string& productId) const { return _pendingPurchases.count(productId) > 0; }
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
    OfferPtr Find(std::int32_t offerId) const;
    void Refuse(std::int32_t offerId, const std::string& reason) const;
    void GrantFree(const OfferEntity& offer, std::int32_t rewardId);
    static Engine::Task<void> AwaitStore(
        Engine::Ref<OffersController> self,
        Engine::Task<Services::Core::Callback<Services::ConcreteServices::Billing::PurchaseData>> purchase,
        std::string productId);

    struct PendingPurchase {
        std::int32_t offerId = 0;
        std::int32_t rewardId = 0;
    };

    std::set<OfferPlacementId> _offerPlacementIds;
    std::vector<OfferPtr> _offersBuffer;
    std::map<std::string, PendingPurchase> _pendingPurchases;  // by store product
    bool _subscribed = false;
};

}  // namespace Scripts::Offers::MVC::Controllers

ENGINE_TYPE_AS(ScriptsOffersOffersController, Scripts::Offers::MVC::Controllers::OffersController,
               "Scripts.Offers.MVC.Controllers.OffersController")
    .Implements<Services::Core::IServiceController<Services::ConcreteServices::Billing::BillingService>>()
    .Implements<Architecture::Core::Controller::IController>();
