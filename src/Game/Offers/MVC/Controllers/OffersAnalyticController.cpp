/*
 * Follows the activation and end events of OffersController with a set of offer ids and pushes the
 * set's size whenever an id is really added or removed.
 */
#include "Game/Offers/MVC/Controllers/OffersAnalyticController.h"

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Offers/MVC/Controllers/OffersAmountEvent.h"

namespace Scripts::Offers::MVC::Controllers {

void OffersAnalyticController::Subscribe() {
    auto* controllers = ControllersManager();
    auto* offers = controllers ? controllers->GetController<OffersController>() : nullptr;
    if (!offers) return;
    _offers = Engine::Ref<OffersController>(offers);
    _activationToken = offers->OnOfferActivation.Add(this, [this](const OfferPtr& o) { OnActivation(o); });
    _endsToken = offers->OnOfferEnds.Add(this, [this](std::int32_t id) { OnEnds(id); });
}

void OffersAnalyticController::Unsubscribe() {
    if (auto* offers = _offers.Get()) {
        offers->OnOfferActivation.Remove(_activationToken);
        offers->OnOfferEnds.Remove(_endsToken);
    }
    _offers = nullptr;
}

void OffersAnalyticController::OnActivation(const OfferPtr& offer) {
    // OffersController raises the activation again for an offer that is already showing; insert
    // reports the repeat and nothing is pushed.
    if (!offer || !_offerIndexes.insert(offer->OfferId).second) return;
    PushAmount();
}

void OffersAnalyticController::OnEnds(std::int32_t offerId) {
    // An end is also raised for offers that were never activated. With ids 3 and 5 counted, an end
    // of 7 pushes nothing and an end of 3 pushes 1.
    if (_offerIndexes.erase(offerId) == 0) return;
    PushAmount();
}

void OffersAnalyticController::PushAmount() {
    OffersAmountEvent amount(static_cast<std::int32_t>(_offerIndexes.size()));
    if (auto* bus = EventManager()) bus->PushEvent(amount);
}

}  // namespace Scripts::Offers::MVC::Controllers
