/*
 * Spawns, tracks and retires offer icons. AddOffer picks a template, instantiates it, records the
 * icon by offer id, wires its button, then initializes and parents it; RemoveOffer undoes the
 * record and the wiring. The id map is the state they share: it turns duplicates away and tells
 * AddOffer whether an icon outlived its own initialization. Clicks go through Select to the list
 * placement looked up in Initialize, and the start and destroy hooks announce and withdraw the
 * placement as a pair.
 */
#include "Game/Offers/UI/IconOfferPlacementUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIControllerExtensions.h"
#include "Architecture/Core/View/UIManager.h"
#include "Game/Offers/UI/PlacementEvents.h"
#include "Game/Offers/UI/ViewTemplate.h"
#include "Game/UI/MoreInformationUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Scripts::Offers::MVC::Views {

using ::Scripts::UI::More::MoreInformationUIController;

void IconOfferPlacementUIController::Initialize() {
    UIController::Initialize();
    if (auto* offers = Controller())
        if (auto* model = offers->Model()) _config = model->GetPlacementConfig(_offerPlacementId);
    // The list is looked up only here, so one that is absent from the tree at this point leaves
    // Select without a target.
    if (auto* top = ::Extensions::Scripts::UI::GetParentRoot(Parent()))
        _offersPlacementUIController = top->GetControllerRecursive<OffersPlacementUIController>();
    if (auto* scrolling = _autoScrolling.Get()) scrolling->TimeBetweenAutoScroll(AutoScrollSeconds);
}

void IconOfferPlacementUIController::OnStart() {
    UIController::OnStart();
    _announced = ::Scripts::Offers::UI::AnnouncePlacement(this);
}

void IconOfferPlacementUIController::OnDestroyed() {
    // Withdraws only what OnStart managed to announce; clearing the flag keeps a repeated call
    // from withdrawing twice.
    if (_announced) ::Scripts::Offers::UI::WithdrawPlacement(this);
    _announced = false;
    UIController::OnDestroyed();
}

OfferPresenter* IconOfferPlacementUIController::Icon(std::int32_t offerId) const {
    // Uses find rather than operator[] so that a query adds no empty entry.
    const auto found = _spawnedOffers.find(offerId);
    return found == _spawnedOffers.end() ? nullptr : found->second.Get();
}

OfferPresenter* IconOfferPlacementUIController::Template(const OfferEntity& offer, std::string& name) const {
    auto* offers = Controller();
    auto* model = offers ? offers->Model() : nullptr;
    auto* collection = model ? model->GetOfferHUDIconViewCollection() : nullptr;
    if (!collection) return nullptr;
    Engine::Object* entry = offer.MiniViewPrefab.empty() ? nullptr : collection->GetObject(offer.MiniViewPrefab);
    auto* source = ::Scripts::Offers::UI::ViewTemplate::Resolve(entry);
    // Falls back to the default when the named entry gives no source or one without an
    // OfferPresenter. The default gets no such check, so the result can still be null after the
    // name was filled in.
    if (!source || !source->GetComponent<OfferPresenter>()) {
        entry = collection->GetDefaultOfferHud();
        source = ::Scripts::Offers::UI::ViewTemplate::Resolve(entry);
    }
    if (!source) return nullptr;
    name = entry->Name();
    return source->GetComponent<OfferPresenter>();
}

void IconOfferPlacementUIController::AddOffer(const std::shared_ptr<OfferEntity>& offer) {
    if (!offer || Icon(offer->OfferId)) return;
    std::string name;
    OfferPresenter* prefab = Template(*offer, name);
    if (!prefab) {
        Engine::Debug::LogError("[Offers] No icon template for offer " + std::to_string(offer->OfferId) + ".", this);
        return;
    }
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*prefab->Owner());
    auto* icon = copy ? copy->GetComponent<OfferPresenter>() : nullptr;
    if (!icon) return;
    auto* app = ::Architecture::Core::AbstractArchitectureManager::Instance();
    if (app && app->UIManager()) app->UIManager()->InitializeView(icon);
    auto& rect = copy->GetTransform();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Recorded before icon->Initialize so that a RemoveOffer arriving during that call can find
    // the icon.
    _spawnedOffers[offer->OfferId] = icon;
    if (auto* more = icon->GetControllerRecursive<MoreInformationUIController>()) {
        Engine::Ref<IconOfferPlacementUIController> self(this);
        // The listener checks that the placement still exists, but shares ownership of the offer,
        // which lives at least as long as the listener.
        more->OnMore().AddListener([self, offer] {
            if (auto* placement = self.Get()) placement->Select(offer);
        });
    } else {
        Engine::Debug::LogError("[Offers] " + name + " has no MoreInformationUIController", this);
    }
    copy->SetActive(true);
    icon->SetActive(true);
    icon->Initialize(offer->OfferId);
    // If the offer was removed while the icon initialized, the map no longer gives this icon;
    // going on would report it as displayed and pull it back out of the pool.
    if (Icon(offer->OfferId) != icon) return;
    if (auto* offers = Controller()) offers->OfferDisplayed(offer->OfferId, _offerPlacementId);
    rect.SetParent(spawnTransform.Get(), false);
    rect.SetLocalScale({1.0f, 1.0f, 1.0f});
    rect.SetAsFirstSibling();
}

void IconOfferPlacementUIController::Select(const std::shared_ptr<OfferEntity>& offer) {
    auto* list = _offersPlacementUIController.Get();
    if (!list) return;
    list->SetActive(list->SelectOffer(*offer));
}

void IconOfferPlacementUIController::RemoveOffer(std::int32_t offerId) {
    // Fetched before the erase, which drops the entry Icon looks it up by. The erase runs even for
    // a null icon, clearing a leftover entry.
    auto* icon = Icon(offerId);
    _spawnedOffers.erase(offerId);
    if (!icon) return;
    icon->SetActive(false);
    icon->Owner()->GetTransform().SetParent(_poolTransform.Get(), false);
    if (auto* more = icon->GetControllerRecursive<MoreInformationUIController>()) more->OnMore().RemoveAllListeners();
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
