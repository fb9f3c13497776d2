/*
 * Decides which offers are activated, ended or sold; the offers, groups and conditions themselves
 * live in the model. A condition event stores its value, re-evaluates the offers that use the
 * condition and then the groups, and the outcome leaves through OnOfferActivation and OnOfferEnds.
 * A purchase request either grants a free reward at once or waits for the store in
 * _pendingPurchases. Both ways end in OfferPurchaseSuccessfulEvent, which comes back over the bus
 * to OnPurchaseSuccessful. Subscribe has to run first, since these handlers are reached through
 * the bus.
 */
#include "Game/Offers/MVC/Controllers/OffersController.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/RewardsModel.h"
#include "engine/log/Debug.h"

namespace Scripts::Offers::MVC::Controllers {

namespace {
Engine::DateTime Now() { return Engine::DateTime::Now(); }
}  // namespace

void OffersController::Subscribe() {
    auto* bus = EventManager();
    // The flag keeps a second call from registering the handlers twice. Without a bus it stays
    // false, so a later call can still subscribe.
    if (!bus || _subscribed) return;
    bus->SubscribeTo(this, &OffersController::OnConditionHandler);
    bus->SubscribeTo(this, &OffersController::OnPurchaseSuccessful);
    bus->SubscribeTo(this, &OffersController::OnPurchaseRequest);
    _subscribed = true;
}

void OffersController::Unsubscribe() {
    auto* bus = EventManager();
    if (!bus || !_subscribed) return;
    bus->UnSubscribeTo(this, &OffersController::OnConditionHandler);
    bus->UnSubscribeTo(this, &OffersController::OnPurchaseSuccessful);
    bus->UnSubscribeTo(this, &OffersController::OnPurchaseRequest);
    _subscribed = false;
}

void OffersController::Push(Architecture::EventManager::IEventData& message) {
    if (auto* bus = EventManager()) bus->PushEvent(message);
}

// Ends offers whose window ran out between condition events; only those in GetLastAvailableOffers
// are looked at.
void OffersController::OnFrame() {
    auto* model = Model();
    if (!model) return;
    for (const auto& offer : model->GetLastAvailableOffers())
        if (IsExpired(*offer)) IgnoreOffer(offer->OfferId);
}

// An offer without AvailableUntil is neither showing nor expired. Both tests are strict, so
// neither is true at the exact end moment.
bool OffersController::IsShowing(const OfferEntity& offer) const {
    return offer.AvailableUntil && *offer.AvailableUntil > Now();
}

bool OffersController::IsExpired(const OfferEntity& offer) const {
    return offer.AvailableUntil && *offer.AvailableUntil < Now();
}

// An offer without conditions passes, because all_of is true for an empty list.
bool OffersController::IsActiveConditions(const OfferEntity& offer) const {
    return std::all_of(offer.Conditions.begin(), offer.Conditions.end(), [](const auto& c) { return c->IsActive(); });
}

// True while none of the forced conditions holds, an empty list included. True lets the offer
// live; callers end the offer on false.
bool OffersController::IsActiveForcedConditions(const OfferEntity& offer) const {
    return std::none_of(offer.ForcedCondition.begin(), offer.ForcedCondition.end(),
                        [](const auto& c) { return c->IsActive(); });
}

// Tells whether a new show window may start. An offer with AvailableUntil set is not ready, even
// while it is showing, which is why callers test IsShowing beside this.
bool OffersController::IsReadyToShow(const OfferEntity& offer) const {
    auto* model = Model();
    const bool inStock = offer.PurchaseLimit == -1 || offer.PurchaseCount < offer.PurchaseLimit;
    // Called before the other tests are combined, so it runs even for an offer that is out of
    // stock. Without a model the limit counts as not exceeded.
    const bool withinShows = !model || !model->UpdateExceedingDailyShowLimit(offer.OfferId);
    return inStock && !offer.IsExcluded && !offer.AvailableUntil && withinShows &&
           (!offer.NextAvailableAt || *offer.NextAvailableAt < Now());
}

// The model is changed first, so listeners of OnOfferEnds find the new state. The event is raised
// whether or not the offer was active.
void OffersController::IgnoreOffer(std::int32_t offerId) {
    if (auto* model = Model()) model->SetOfferAsIgnored(offerId);
    OnOfferEnds.Raise(offerId);
}

void OffersController::OnConditionHandler(IConditionEventData& event) {
    auto* model = Model();
    if (!model || !model->Conditions()) return;
    _offersBuffer.clear();
    const ConditionValue value = event.ConditionData();
    for (const auto& condition : *model->Conditions()) {
        if (condition->Type() != event.Type()) continue;
        // Stored before the trigger test: a condition that triggers nothing still has the fresh
        // value when something else causes an evaluation.
        condition->SetData(value);
        if (!condition->IsTriggeringOffers()) continue;
        for (const auto& offer : model->Offers()) {
            const bool uses =
                std::find(offer->Conditions.begin(), offer->Conditions.end(), condition) != offer->Conditions.end() ||
                std::find(offer->ForcedCondition.begin(), offer->ForcedCondition.end(), condition) !=
                    offer->ForcedCondition.end();
            // An offer that uses two of the matching conditions is queued, and so evaluated,
            // twice.
            if (uses) _offersBuffer.push_back(offer);
        }
    }
    // A copy: handlers of the events raised below may send condition events of their own.
    const std::vector<OfferPtr> touched = _offersBuffer;
    // Evaluation waits until the loop has given the value to every condition of this type;
    // otherwise an offer could be judged on a mix of old and new values.
    UpdateOffers(touched);
    if (!touched.empty()) UpdateOfferGroups();
}

void OffersController::UpdateOffers(const std::vector<OfferPtr>& offers) {
    auto* model = Model();
    if (!model || !IsConnected()) return;
    for (const auto& offer : offers) {
        // Tested before the group check, so a group member can be ended here as well.
        if (IsExpired(*offer) || !IsActiveForcedConditions(*offer)) {
            IgnoreOffer(offer->OfferId);
            continue;
        }
        // Without group rows every offer counts as ungrouped.
        const bool grouped = model->Groups() && model->GetGroup(*offer);
        // A group member that is not showing is left to UpdateOfferGroups, which picks one member
        // at a time.
        if (grouped && !IsShowing(*offer)) continue;
        // Raised again on each pass for an offer that is already showing, so listeners must accept
        // repeats.
        if ((IsActiveConditions(*offer) && IsReadyToShow(*offer)) || IsShowing(*offer)) OnOfferActivation.Raise(offer);
    }
}

// Puts forward one offer for each group whose trigger conditions all hold. A group without
// triggers passes too.
void OffersController::UpdateOfferGroups() {
    auto* model = Model();
    if (!model || !model->Groups()) return;
    // Copied, because handlers of the events raised in the loop could change the model's groups.
    const auto groups = *model->Groups();
    for (const auto& group : groups) {
        if (!group) continue;
        if (!std::all_of(group->Conditions.begin(), group->Conditions.end(),
                         [](const auto& c) { return c->IsActive(); }))
            continue;
        OfferPtr candidate;
        // A group without members counts as fully shown and goes straight to its fallback.
        const bool allShown =
            std::all_of(group->Offers.begin(), group->Offers.end(), [](const auto& o) { return o->ShownCount > 0; });
        if (allShown) {
            candidate = group->FallbackOffer;
        } else {
            // Picks the least shown member; a tie goes to the earlier one. Shown counts 2, 0, 0
            // pick the second member.
            for (const auto& o : group->Offers)
                if (!candidate || o->ShownCount < candidate->ShownCount) candidate = o;
        }
        // A group whose fallback is not loaded puts nothing forward once every member was shown.
        if (!candidate || !IsActiveConditions(*candidate) || !IsReadyToShow(*candidate)) continue;
        // Reached only when the candidate can start a window now; until then the other members are
        // left alone.
        for (const auto& member : group->Offers) {
            if (member == candidate)
                OnOfferActivation.Raise(member);
            else
                IgnoreOffer(member->OfferId);
        }
    }
}

// Runs no group pass, so a group member that is not showing is not activated by this call.
void OffersController::UpdateAllOffers() {
    if (auto* model = Model()) UpdateOffers(model->Offers());
}

void OffersController::OfferDisplayed(std::int32_t offerId, OfferPlacementId placement) {
    auto* model = Model();
    if (!model) return;
    for (const auto& offer : model->Offers()) {
        if (offer->OfferId != offerId) continue;
        // An empty list means that this is the first display in the current window, so showing the
        // offer in a second placement sends no further impression. The test has to come before
        // SetOfferAsShown, which records the display.
        if (offer->ActivatedPlacements.empty()) {
            OfferEvents::OfferImpression impression(offerId);
            Push(impression);
        }
        break;
    }
    model->SetOfferAsShown(offerId, {static_cast<std::int32_t>(placement)});
}

void OffersController::StartPurchaseFlow(const OfferEntity& offer) { StartPurchaseFlow(offer, std::string()); }

// Only sends the request. The checks and the purchase happen in OnPurchaseRequest, so nothing is
// bought here unless this controller is subscribed.
void OffersController::StartPurchaseFlow(const OfferEntity& offer, const std::string& placement) {
    OfferEvents::OfferPurchaseRequestEvent request(offer.OfferId, offer.RewardId, placement);
    Push(request);
}

// Records a completed purchase, free or paid, then ends the offers that the bought one excludes.
// The bought offer gets OnOfferPurchased, not OnOfferEnds, unless it lists its own id.
void OffersController::OnPurchaseSuccessful(OfferEvents::OfferPurchaseSuccessfulEvent& event) {
    auto* model = Model();
    if (!model) return;
    OfferPtr bought;
    for (const auto& offer : model->Offers())
        if (offer->OfferId == event.OfferId) {
            bought = offer;
            break;
        }
    if (!bought) {
        Engine::Debug::LogError("[OffersController] No offer " + std::to_string(event.OfferId), this);
        return;
    }
    model->SetOfferAsPurchased(bought->OfferId);
    Engine::Debug::Log("Purchase Offer " + std::to_string(bought->OfferId), this);
    OnOfferPurchased.Raise(bought->OfferId);
    // Copied, since IgnoreOffer raises an event whose handlers could change the model's list
    // during the loop.
    const std::vector<OfferPtr> offers = model->Offers();
    for (const auto& offer : offers)
        if (std::find(bought->ExcludedOffers.begin(), bought->ExcludedOffers.end(), offer->OfferId) !=
            bought->ExcludedOffers.end())
            IgnoreOffer(offer->OfferId);
}

OfferPtr OffersController::Find(std::int32_t offerId) const {
    auto* model = Model();
    if (!model) return nullptr;
    for (const auto& offer : model->Offers())
        if (offer->OfferId == offerId) return offer;
    return nullptr;
}

// Only logs. OnOfferPurchaseFailed is not raised for a refusal, just for a store call that fails.
void OffersController::Refuse(std::int32_t offerId, const std::string& reason) const {
    Engine::Debug::LogWarning("[OffersController] Offer " + std::to_string(offerId) + " cannot be bought: " + reason,
                              this);
}

// Checks the offer, the reward row and the stock before looking at the currency, so a free offer
// obeys its purchase limit too. Only a Real price goes on to the store checks below the switch.
void OffersController::OnPurchaseRequest(OfferEvents::OfferPurchaseRequestEvent& event) {
    const OfferPtr offer = Find(event.OfferId);
    if (!offer) return Refuse(event.OfferId, "no such offer");
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* rewards =
        root && root->ModelManager() ? root->ModelManager()->GetModel<Scripts::Rewards::RewardsModel>() : nullptr;
    if (!rewards) return Refuse(offer->OfferId, "no rewards model");
    const RewardConfig reward = rewards->GetPivot(event.RewardId);
    // The id is compared because the returned row may not be the one asked for. Id 0 is refused
    // separately, as a row with id 0 would pass the comparison.
    if (reward.RewardId != event.RewardId || event.RewardId == 0) return Refuse(offer->OfferId, "no reward row");
    if (!offer->IsInStock()) return Refuse(offer->OfferId, "purchase limit reached");
    switch (reward.Currency) {
        case CurrencyType::Free: return GrantFree(*offer, reward.RewardId);
        case CurrencyType::Gold: return Refuse(offer->OfferId, "a Gold price");
        case CurrencyType::Ads: return Refuse(offer->OfferId, "an Ads price");
        case CurrencyType::Real: break;
    }
    const std::string& product = reward.PurchaseId;
    if (product.empty()) return Refuse(offer->OfferId, "no store product");
    if (product == "%dynamic%") return Refuse(offer->OfferId, "a dynamic product");
    if (!_service) return Refuse(offer->OfferId, "no purchase service");
    // Pending purchases are keyed by product, so two offers selling the same product cannot wait
    // for the store at the same time.
    if (IsPurchasePending(product)) {
        Engine::Debug::Log("[OffersController] Purchase of " + product + " already pending", this);
        return;
    }
    // Entered before the store call starts, so that OnRewardDelivered finds the entry even if the
    // delivery arrives during that call.
    _pendingPurchases[product] = {offer->OfferId, reward.RewardId};
    AwaitStore(Engine::Ref<OffersController>(this), _service->AsyncPurchase(product), product).Forget();
}

// Waits for the store and handles failure only. The product id is taken by value because the
// coroutine outlives the caller's reward row; a reference would dangle after the first suspension.
Engine::Task<void> OffersController::AwaitStore(
    Engine::Ref<OffersController> self,
    Engine::Task<Services::Core::Callback<Services::ConcreteServices::Billing::PurchaseData>> purchase,
    std::string productId) {
    const auto result = co_await purchase;
    // The controller may be gone by the time the store answers, so self is tested before it is
    // used.
    if (!self || result.IsSuccess()) co_return;  // a success was paid out in the purchase chain
    auto pending = self->_pendingPurchases.find(productId);
    // A missing entry means the purchase was already settled, so no failure is raised for it.
    if (pending == self->_pendingPurchases.end()) co_return;
    // Copied out first, since erase invalidates the iterator.
    const std::int32_t offerId = pending->second.offerId;
    self->_pendingPurchases.erase(pending);
    Engine::Debug::LogWarning(
        "[OffersController] Purchase of offer " + std::to_string(offerId) + " failed: " + result.Error(), self.Get());
    self->OnOfferPurchaseFailed.Raise(offerId, result.Error());
}

// Matches a delivered reward to the waiting purchase and returns true when it belonged to one.
// With offer 12 waiting for reward 40, a delivery of reward 41 returns false and leaves the entry
// in place.
bool OffersController::OnRewardDelivered(const std::string& productId, std::int32_t rewardId) {
    auto pending = _pendingPurchases.find(productId);
    if (pending == _pendingPurchases.end() || pending->second.rewardId != rewardId) return false;
    OfferEvents::OfferPurchaseSuccessfulEvent success(pending->second.offerId, rewardId);
    // Removed before the push, so a handler of the success event can already start a new purchase
    // of the same product.
    _pendingPurchases.erase(pending);
    Push(success);
    return true;
}

void OffersController::GrantFree(const OfferEntity& offer, std::int32_t rewardId) {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* grants =
        root && root->ControllersManager() ? root->ControllersManager()->GetController<RewardsController>() : nullptr;
    if (!grants) return Refuse(offer.OfferId, "no rewards controller");
    // Success is read from the grant counter: 7 before and 8 after is a grant, 7 and 7 is a
    // refusal, and then no purchase is recorded.
    const int before = grants->Granted();
    Patterns::Scripts::Rewards::Events::RewardEvent grant(rewardId, 1);
    grants->RewardEventHandler(grant);
    if (grants->Granted() == before) return;  // refused, and logged why
    // The purchase record commits the slot with the grant.
    OfferEvents::OfferPurchaseSuccessfulEvent success(offer.OfferId, rewardId);
    Push(success);
}

// The set changes before OnOfferPlacementStatusChanged, so its listeners see the new state; the
// bus message is pushed earlier. Opening an open placement again leaves the set as it is but still
// notifies.
void OffersController::PlacementStatusChanged(OfferPlacementId placement, bool open) {
    OfferEvents::PlacementStatusChanged message(Engine::TypeRegistry::EnumName(placement), open);
    Push(message);
    if (open)
        _offerPlacementIds.insert(placement);
    else
        _offerPlacementIds.erase(placement);
    OnOfferPlacementStatusChanged.Raise(placement, open);
}

// True for an offer that could be activated now. One already inside its window gives false,
// because IsReadyToShow needs AvailableUntil to be empty.
bool OffersController::IsOfferActive(const OfferEntity& offer) const {
    return IsActiveConditions(offer) && IsReadyToShow(offer) && !IsExpired(offer) && IsActiveForcedConditions(offer);
}

// Looks at where offers were displayed in their current windows, not at which placements are open.
bool OffersController::IsActivePlacement(OfferPlacementId placement) const {
    auto* model = Model();
    if (!model) return false;
    for (const auto& offer : model->Offers())
        if (std::find(offer->ActivatedPlacements.begin(), offer->ActivatedPlacements.end(),
                      static_cast<std::int32_t>(placement)) != offer->ActivatedPlacements.end())
            return true;
    return false;
}

// Returns a new list in the model's order that shares the offers, so it stays valid if the model's
// own list changes.
std::vector<OfferPtr> OffersController::OffersOf(OfferPlacementId placement) const {
    std::vector<OfferPtr> out;
    if (auto* model = Model())
        for (const auto& offer : model->Offers())
            if (std::find(offer->PlacementIds.begin(), offer->PlacementIds.end(), placement) !=
                offer->PlacementIds.end())
                out.push_back(offer);
    return out;
}

bool OffersController::IsShowingPlacement(OfferPlacementId placement) {
    const auto offers = OffersOf(placement);
    for (const auto& offer : offers) {
        if (IsExpired(*offer) || !IsActiveForcedConditions(*offer)) return false;
        if ((IsActiveConditions(*offer) && IsReadyToShow(*offer)) || IsShowing(*offer)) {
            // More than a query: a hit re-evaluates all offers of the placement and may raise
            // activations and ends.
            UpdateOffers(offers);
            return true;
        }
    }
    return false;
}

// Changes nothing and raises no events. It relies on CurrentPlacement, which the screens set, and
// gives false for a placement without offers.
bool OffersController::CanShowOffer(OfferPlacementId placement) const {
    for (const auto& offer : OffersOf(placement)) {
        if (IsExpired(*offer) || !IsActiveForcedConditions(*offer)) return false;
        if (offer->CurrentPlacement == placement) return true;
    }
    return false;
}

}  // namespace Scripts::Offers::MVC::Controllers
