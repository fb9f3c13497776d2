/*
 * Brings together placements and offers that can appear in either order. An activated offer is
 * matched against the registered placements, and a newly announced placement against the
 * remembered offers. Bus messages maintain _placementsList, and the offer life subscription
 * maintains _activeOffers. Subscribe and Unsubscribe switch both sources on and off, while the two
 * collections keep their contents across a disable.
 */
#include "Game/Offers/UI/OffersMainUIController.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"

namespace Scripts::Offers::UI {

namespace {
Architecture::EventManager::EventManager* Bus() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}
bool Lists(const OfferEntity& offer, OfferPlacementId id) {
    return std::find(offer.PlacementIds.begin(), offer.PlacementIds.end(), id) != offer.PlacementIds.end();
}
}  // namespace

// Builds a fresh list, so changes to _placementsList made while a caller loops don't invalidate
// its iterators.
std::vector<IPlacementUI*> OffersMainUIController::Placements() const {
    std::vector<IPlacementUI*> out;
    for (const auto& entry : _placementsList)
        if (entry.alive) out.push_back(entry.placement);
    return out;
}

void OffersMainUIController::Subscribe() {
    UIControllerParent::Subscribe();
    if (auto* bus = Bus()) {
        bus->SubscribeTo(this, &OffersMainUIController::OnPlacementCreate);
        bus->SubscribeTo(this, &OffersMainUIController::OnPlacementDestroy);
    }
    SubscribeOffers();
}

void OffersMainUIController::Initialize() {
    UIControllerParent::Initialize();
    SubscribeOffers();  // the controller is injected after the first enable
}

void OffersMainUIController::SubscribeOffers() {
    // Initialize may run while the object is inactive; binding is then left to the next Subscribe.
    if (Owner()->ActiveInHierarchy())
        _life.Bind(Controller(), this, &OffersMainUIController::OnOfferActivation,
                   &OffersMainUIController::OnOfferGone);
}

void OffersMainUIController::Unsubscribe() {
    UIControllerParent::Unsubscribe();
    if (auto* bus = Bus()) {
        bus->UnSubscribeTo(this, &OffersMainUIController::OnPlacementCreate);
        bus->UnSubscribeTo(this, &OffersMainUIController::OnPlacementDestroy);
    }
    _life.Release();
}

void OffersMainUIController::OnOfferActivation(const std::shared_ptr<OfferEntity>& offer) {
    if (!offer) return;
    // Stored before the placements are told, so one that registers during the loop below still
    // finds the offer. A repeated activation replaces the entry.
    _activeOffers[offer->OfferId] = offer;
    for (OfferPlacementId id : offer->PlacementIds)
        for (IPlacementUI* placement : Placements())
            if (placement->Id() == id) placement->AddOffer(offer);
}

void OffersMainUIController::OnOfferGone(std::int32_t offerId) {
    _activeOffers.erase(offerId);
    // Only the id is known here, so placements that never listed the offer are told too and have
    // to accept an unknown id.
    for (IPlacementUI* placement : Placements()) placement->RemoveOffer(offerId);
}

void OffersMainUIController::OnPlacementCreate(PlacementCreateEvent& event) {
    IPlacementUI* placement = event.Placement;
    if (!placement) return;
    // Removes dead entries and an earlier entry for the same placement, so announcing twice leaves
    // one entry, now last in order.
    std::erase_if(_placementsList, [placement](const Registered& r) { return !r.alive || r.placement == placement; });
    _placementsList.push_back(
        {placement, Engine::Ref<Architecture::Core::View::UIController>(placement->UIController())});
    for (const auto& [id, offer] : _activeOffers)
        if (Lists(*offer, placement->Id())) placement->AddOffer(offer);
    // Runs after registration so that this placement is reached too. It can get the same offer
    // twice, once from the loop above and once from here, so AddOffer has to tolerate repeats.
    if (auto* offers = Controller()) offers->UpdateAllOffers();
}

void OffersMainUIController::OnPlacementDestroy(PlacementDestroyEvent& event) {
    // Only the address is compared; the placement being destroyed is not called.
    std::erase_if(_placementsList,
                  [&event](const Registered& r) { return !r.alive || r.placement == event.Placement; });
}

}  // namespace Scripts::Offers::UI
