/*
 * Shows offers in a limited number of positions and queues the rest. AddOffer either spawns a view
 * through ShowOffer or appends to the queue. Removing a view destroys it, and CheckState then
 * opens or closes the placement and, once any scale animation is done, lets UpdateShowQueue fill
 * the freed positions. _spawnedOffers and _offersShowQueue are the shared state, and AddOffer
 * turns away an offer that either one holds. CheckState derives visibility from the live views, so
 * code that changes them has to call it afterwards.
 */
#include "Game/Offers/UI/OfferPlacementController.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Offers/UI/PlacementEvents.h"
#include "Game/Offers/UI/ViewTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Scripts::Offers::UI {

namespace {
Architecture::EventManager::EventManager* Bus() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}
}  // namespace

Scripts::Offers::MVC::Models::OffersModel* OfferPlacementController::Model() const {
    auto* offers = Controller();
    return offers ? offers->Model() : nullptr;
}

void OfferPlacementController::Initialize() {
    UIController::Initialize();
    if (auto* model = Model()) _config = model->GetPlacementConfig(id);
}

void OfferPlacementController::OnStart() {
    UIController::OnStart();
    if (auto* bus = Bus()) {
        PlacementCreateEvent created(this);
        bus->PushEvent(created);
        // Set only when the create event went out, so OnDestroyed sends a destroy event only for a
        // placement that was announced.
        _announced = true;
    }
    CheckState();
}

void OfferPlacementController::OnDestroyed() {
    if (_announced)
        if (auto* bus = Bus()) {
            PlacementDestroyEvent destroyed(this);
            bus->PushEvent(destroyed);
        }
    _announced = false;
    UIController::OnDestroyed();
}

void OfferPlacementController::Subscribe() {
    UIController::Subscribe();
    if (auto* button = closeButton.Get()) {
        Engine::Ref<OfferPlacementController> self(this);
        _closeToken = button->OnClick().AddListener([self] {
            if (auto* placement = self.Get()) {
                // ClearCache alone would leave the placement open; CheckState then finds no views
                // and closes it. The queue is not touched here.
                placement->ClearCache();
                placement->CheckState();
            }
        });
    }
}

void OfferPlacementController::Unsubscribe() {
    UIController::Unsubscribe();
    if (auto* button = closeButton.Get()) button->OnClick().RemoveListener(_closeToken);
}

void OfferPlacementController::SetActiveInternal(bool state) {
    UIController::SetActiveInternal(state);
    // The shop tab panel follows the placement's own visibility.
    if (auto* tab = ShopTabPanel.Get()) tab->SetActive(state);
}

// Filters out references to views that no longer exist, so position counts cover live views only.
// The result is a separate vector, which lets callers change _spawnedOffers while looping over it.
std::vector<OfferUIController*> OfferPlacementController::Spawned() const {
    std::vector<OfferUIController*> out;
    for (const auto& view : _spawnedOffers)
        if (auto* v = view.Get()) out.push_back(v);
    return out;
}

// Covers shown and queued offers alike, so an offer waiting for a position is not queued a second
// time.
bool OfferPlacementController::Holds(std::int32_t offerId) const {
    for (auto* view : Spawned())
        if (view->Entity() && view->Entity()->OfferId == offerId) return true;
    return std::any_of(_offersShowQueue.begin(), _offersShowQueue.end(),
                       [offerId](const auto& queued) { return queued->OfferId == offerId; });
}

void OfferPlacementController::AddOffer(const std::shared_ptr<OfferEntity>& offer) {
    if (!offer) return;
    const auto& shownIn = offer->ActivatedPlacements;
    // An offer whose ActivatedPlacements already lists this placement is turned away.
    if (std::find(shownIn.begin(), shownIn.end(), static_cast<std::int32_t>(id)) != shownIn.end()) return;
    if (Holds(offer->OfferId)) return;
    // Read anew so that a changed Positions applies to this offer. With Positions at 1, the first
    // offer is shown and a second one waits in the queue.
    if (auto* model = Model()) _config = model->GetPlacementConfig(id);
    if (static_cast<std::int32_t>(Spawned().size()) < _config.Positions)
        ShowOffer(offer);
    else
        _offersShowQueue.push_back(offer);
}

OfferUIController* OfferPlacementController::ShowOffer(const std::shared_ptr<OfferEntity>& offer) {
    auto* model = Model();
    auto* collection = model ? model->GetOffersViewCollection() : nullptr;
    const std::string name = offer->ViewPrefabName + _config.PrefabPostfix;
    Engine::SceneObject* source = collection ? ViewTemplate::Resolve(collection->GetObject(name)) : nullptr;
    OfferUIController* prefab = source ? source->GetComponent<OfferUIController>() : nullptr;
    if (!prefab) {
        Engine::Debug::LogError("Missing view prefab " + name + ".", this);
        return nullptr;
    }
    offer->CurrentPlacement = id;
    // Counted before the new view joins _spawnedOffers; it serves below as the upper bound for the
    // sibling index.
    const int before = static_cast<int>(Spawned().size());
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source, root.Get());
    auto* view = copy ? copy->GetComponent<OfferUIController>() : nullptr;
    if (!view) return nullptr;
    copy->SetActive(true);
    auto* app = Architecture::Core::AbstractArchitectureManager::Instance();
    if (app && app->UIManager()) app->UIManager()->InitializeView(view, Parent());
    Engine::Ref<OfferPlacementController> self(this);
    // The view reports its own closing through this callback, which takes the same removal path as
    // RemoveOffer by id and does nothing once the placement is gone.
    view->Initialize(offer, Engine::TypeRegistry::EnumName(id), [self](OfferUIController& closed) {
        if (auto* placement = self.Get()) placement->RemoveOffer(closed);
    });
    if (auto* rewards = view->RewardsUIController()) {
        rewards->LableLocalizeKey = offer->LableText;
        rewards->InitializeReward(offer->RewardId, -1);
    }
    if (auto* offers = Controller()) offers->OfferDisplayed(offer->OfferId, id);
    // Priority is capped at the number of views already shown: with two shown, Priority 5 gives
    // index 2, while Priority 0 puts the view first.
    copy->GetTransform().SetSiblingIndex(std::min(offer->Priority, before));
    _spawnedOffers.emplace_back(view);
    OnChangeOffersCount.Raise(static_cast<std::int32_t>(Spawned().size()));
    CheckState();
    return view;
}

void OfferPlacementController::RemoveOffer(std::int32_t offerId) {
    for (auto* view : Spawned())
        if (view->Entity() && view->Entity()->OfferId == offerId) {
            RemoveOffer(*view);
            break;
        }
    // The offer may be waiting rather than shown, so the queue is cleared of it as well.
    std::erase_if(_offersShowQueue, [offerId](const auto& queued) { return queued->OfferId == offerId; });
}

void OfferPlacementController::RemoveOffer(OfferUIController& view) {
    // The reset goes to the model's offer with the same id, which need not be the object the view
    // holds.
    if (const auto& entity = view.Entity())
        if (auto* model = Model())
            for (const auto& offer : model->Offers())
                if (offer->OfferId == entity->OfferId) offer->CurrentPlacement = OfferPlacementId::None;
    // Also sweeps out dead references, so the size raised next counts live views without going
    // through Spawned().
    std::erase_if(_spawnedOffers, [&view](const auto& shown) { return !shown || shown.Get() == &view; });
    OnChangeOffersCount.Raise(static_cast<std::int32_t>(_spawnedOffers.size()));
    Engine::Runtime::Current().Destroy(view.Owner());
    Engine::Ref<OfferPlacementController> self(this);
    // The queue advances in the follow-up, after this open or close has completed; run earlier, a
    // pending close could hide the offer just shown.
    CheckState([self] {
        if (auto* placement = self.Get()) placement->UpdateShowQueue();
    });
}

void OfferPlacementController::UpdateShowQueue() {
    if (auto* model = Model()) _config = model->GetPlacementConfig(id);
    while (static_cast<std::int32_t>(Spawned().size()) < _config.Positions && !_offersShowQueue.empty()) {
        // Copied because pop_front destroys the queued element. Popping before ShowOffer keeps the
        // loop moving when no view can be made; that offer then leaves the queue unshown.
        const auto next = _offersShowQueue.front();
        _offersShowQueue.pop_front();
        ShowOffer(next);
    }
}

void OfferPlacementController::ClearCache() {
    for (auto* view : Spawned()) Engine::Runtime::Current().Destroy(view->Owner());
    _spawnedOffers.clear();
    OnChangeOffersCount.Raise(0);
}

void OfferPlacementController::CheckState(std::function<void()> followUp) {
    // Decided at call time and carried into the completion, so views added or removed during the
    // animation do not alter this run. A non-zero _sceneLoadingCount keeps the placement closed
    // even with views present.
    const bool open = !Spawned().empty() && _sceneLoadingCount == 0;
    Engine::Ref<OfferPlacementController> self(this);
    auto completion = [self, open, followUp = std::move(followUp)] {
        auto* placement = self.Get();
        if (!placement) return;
        if (auto* offers = placement->Controller()) offers->PlacementStatusChanged(placement->id, open);
        placement->SetActive(open);
        if (followUp) followUp();
    };
    auto* scale = scaleAnimationComponent.Get();
    // Without a scale component the state applies at once and the fade is not played.
    if (!scale) {
        completion();
        return;
    }
    auto* fade = fadeAnimationComponent.Get();
    if (open) {
        // Only the scale animation carries the completion; the fade gets null, so the status
        // report and follow-up are not run a second time.
        scale->FadeIn(completion);
        if (fade) fade->FadeIn(nullptr);
    } else {
        scale->FadeOut(completion);
        if (fade) fade->FadeOut(nullptr);
    }
}

void OfferPlacementController::OnFrame() {
    UIController::OnFrame();
    auto* text = timer.Get();
    const auto shown = Spawned();
    if (!text || shown.empty()) return;
    const auto& entity = shown.front()->Entity();
    // The single timer follows the first live view, and its text is left alone when that offer has
    // no AvailableUntil.
    if (entity && entity->AvailableUntil) text->SetText(shown.front()->GetRemainTimer());
}

}  // namespace Scripts::Offers::UI
