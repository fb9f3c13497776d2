/*
 * Builds and retires the offer views of a carousel placement. OnStart announces the placement and
 * OnDestroyed withdraws it; in between, AddOffer and RemoveOffer keep _spawnedOffers, the map from
 * offer id to view, in step with what is shown. SelectOffer finds its view through the same map.
 * The carousel's own updates decide when the placement hides.
 */
#include "Game/Offers/UI/OffersPlacementUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "Game/Offers/UI/PlacementEvents.h"
#include "Game/Offers/UI/ViewTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Scripts::Offers::MVC::Views {

void OffersPlacementUIController::Initialize() {
    UIController::Initialize();
    // Without a controller or model at this point, _config keeps its defaults.
    if (auto* offers = Controller())
        if (auto* model = offers->Model()) _config = model->GetPlacementConfig(_offerPlacementId);
}

void OffersPlacementUIController::OnStart() {
    UIController::OnStart();
    // The result is kept so that OnDestroyed withdraws only a placement that was really announced.
    _announced = ::Scripts::Offers::UI::AnnouncePlacement(this);
}

void OffersPlacementUIController::OnDestroyed() {
    if (_announced) ::Scripts::Offers::UI::WithdrawPlacement(this);
    _announced = false;
    UIController::OnDestroyed();
}

void OffersPlacementUIController::Subscribe() {
    UIController::Subscribe();
    if (auto* carousel = _horizontalElementScrolling.Get())
        _updateToken = carousel->OnUpdate.Add(this, &OffersPlacementUIController::UpdateHandler);
}

void OffersPlacementUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (auto* carousel = _horizontalElementScrolling.Get()) carousel->OnUpdate.Remove(_updateToken);
}

void OffersPlacementUIController::UpdateHandler(Game::UI::ScrollData data) {
    if (data.Count == 0) SetActive(false);
}

OffersPlacementUIController::OfferUIController* OffersPlacementUIController::View(std::int32_t offerId) const {
    const auto found = _spawnedOffers.find(offerId);
    // Null means either no entry or an entry whose view has been destroyed, so AddOffer can build
    // a new view for that id.
    return found == _spawnedOffers.end() ? nullptr : found->second.Get();
}

void OffersPlacementUIController::AddOffer(const std::shared_ptr<OfferEntity>& offer) {
    if (!offer || View(offer->OfferId)) return;
    auto* offers = Controller();
    auto* model = offers ? offers->Model() : nullptr;
    auto* collection = model ? model->GetOffersViewCollection() : nullptr;
    const std::string& name = offer->ViewPrefabName;
    Engine::SceneObject* source =
        collection ? ::Scripts::Offers::UI::ViewTemplate::Resolve(collection->GetObject(name)) : nullptr;
    // Checked on the template before it is copied, so an unusable one leaves no stray object
    // behind.
    if (!source || !source->GetComponent<OfferUIController>()) {
        Engine::Debug::LogError("Missing view prefab " + name + ".", this);
        return;
    }
    auto* carousel = _horizontalElementScrolling.Get();
    Engine::Transform* content = carousel ? carousel->Content() : nullptr;
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source, content);
    auto* view = copy ? copy->GetComponent<OfferUIController>() : nullptr;
    if (!view) return;
    auto* app = ::Architecture::Core::AbstractArchitectureManager::Instance();
    if (app && app->UIManager()) app->UIManager()->InitializeView(view, Parent());
    auto& rect = copy->GetTransform();
    // Equal minimum and maximum anchors tie the view to a single point, so it does not stretch
    // with the content.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Recorded before activation, so code that runs while the view is switched on already finds it
    // through View.
    _spawnedOffers[offer->OfferId] = view;
    // The empty close callback keeps the close button of these views hidden.
    view->Initialize(offer, Engine::TypeRegistry::EnumName(_offerPlacementId), nullptr);
    if (auto* rewards = view->RewardsUIController())
        rewards->InitializeReward(offer->RewardId, -1);
    else
        Engine::Debug::LogError("[Offers] " + name + " has no RewardsUIController", this);
    copy->SetActive(true);
    view->SetActive(true);
    // Switching the view on can run code that removes this offer again; it is then neither
    // reported as displayed nor moved back under the content.
    if (!View(offer->OfferId)) return;
    if (offers) offers->OfferDisplayed(offer->OfferId, _offerPlacementId);
    if (content) rect.SetParent(content, false);
    // Must follow SetParent, since the position counts among the new parent's children. Adding
    // offers 1, 2 and 3 gives the order 3, 2, 1.
    rect.SetAsFirstSibling();
}

void OffersPlacementUIController::RemoveOffer(std::int32_t offerId) {
    auto* view = View(offerId);
    // Erased before the view is hidden, so lookups made meanwhile no longer find it. An entry
    // whose view is already gone is dropped as well.
    _spawnedOffers.erase(offerId);
    if (!view) return;
    view->SetActive(false);
    // The view is parked, not destroyed, and is no longer in the map, so adding the same offer
    // again builds a new one.
    view->Owner()->GetTransform().SetParent(_poolTransform.Get(), false);
}

bool OffersPlacementUIController::SelectOffer(const OfferEntity& offer) {
    auto* view = View(offer.OfferId);
    auto* carousel = _horizontalElementScrolling.Get();
    if (!view || !carousel) return false;
    auto& rect = view->Owner()->GetTransform();
    // The sibling index serves as the carousel's order below, which holds only for a direct child
    // of its content; a parked view would give an unrelated index.
    if (!carousel->Content() || rect.Parent() != carousel->Content()) return false;
    carousel->SelectByOrder(rect.GetSiblingIndex(), true);
    return true;
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
