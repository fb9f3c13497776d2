/*
 * Keeps one icon view in step with the shop offer to advertise. Initialize spawns the view hidden
 * and paints the first choice; after that events drive Repaint: an activation passes its own offer
 * id, while a purchase request, an end or a completed purchase asks GetLastOffer to choose again.
 * _offerId holds the choice, with -1 for none, and OnFrame reads it to refresh only the timer.
 * Life events come from the offers controller through _life, the others over the event bus, and
 * Unsubscribe drops both.
 */
#include "Game/Offers/UI/OfferHudIconUIController.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Offers/MVC/Controllers/OffersControllerExtensions.h"
#include "Game/Offers/UI/OfferUIController.h"
#include "Game/Shop/ShopController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Offers::UI {

namespace {
Architecture::EventManager::EventManager* Bus() {
    auto* app = Architecture::Core::AbstractArchitectureManager::Instance();
    return app ? app->EventManager() : nullptr;
}
bool ListsShop(const OfferEntity& offer) {
    return std::find(offer.PlacementIds.begin(), offer.PlacementIds.end(), OfferPlacementId::ShopPlacement) !=
           offer.PlacementIds.end();
}
}  // namespace

void OfferHudIconView::Initialize(std::int32_t offerId) {
    auto* offers = IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController>::Controller();
    if (!offers || !timerUI) return;
    timerUI->SetTextValue(
        Scripts::Offers::MVC::Controllers::OffersControllerExtensions::GetTime(*offers, offerId).ToString("g"));
}

void OfferHudIconView::Subscribe() {
    UIControllerParent::Subscribe();
    if (auto* b = button.Get()) {
        Engine::Ref<OfferHudIconView> self(this);
        // The callback is read at click time, so one set after subscribing still works. The token
        // lets Unsubscribe take off this listener alone.
        _clickToken = b->OnClick().AddListener([self] {
            if (auto* view = self.Get(); view && view->_buttonCallback) view->_buttonCallback();
        });
    }
}

void OfferHudIconView::Unsubscribe() {
    UIControllerParent::Unsubscribe();
    if (auto* b = button.Get()) b->OnClick().RemoveListener(_clickToken);
}

void OfferHudIconUIController::Initialize() {
    UIControllerParent::Initialize();
    // Without an assigned root the icon goes under this object's own transform.
    if (!root) root = &Owner()->GetTransform();
    // The _hudIconView check keeps a repeated Initialize from spawning a second icon.
    if (auto* prefab = offerHudPrefab.Get(); prefab && !_hudIconView) {
        Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*prefab->Owner(), root.Get());
        if (copy) {
            copy->GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
            // Stays hidden until Repaint has an offer, so unpainted template contents do not show.
            copy->SetActive(false);
            _hudIconView = copy->GetComponent<OfferHudIconView>();
            auto* app = Architecture::Core::AbstractArchitectureManager::Instance();
            if (_hudIconView && app && app->UIManager()) app->UIManager()->InitializeView(_hudIconView.Get());
            if (auto* view = _hudIconView.Get())
                view->SetButtonCallback([] {
                    if (auto* shop = ShopController::Instance()) shop->SetActiveUIController();
                });
        }
    }
    // Subscribe makes the same call; whichever comes first while the object is active binds, and
    // Bind ignores the other.
    SubscribeOffers();
    Repaint(GetLastOffer());
}

void OfferHudIconUIController::Subscribe() {
    UIControllerParent::Subscribe();
    if (auto* bus = Bus()) {
        bus->SubscribeTo(this, &OfferHudIconUIController::OnPurchaseRequest);
        bus->SubscribeTo(this, &OfferHudIconUIController::OnOfferEnded);
    }
    SubscribeOffers();
}

void OfferHudIconUIController::SubscribeOffers() {
    // An inactive object binds nothing; the next Initialize or Subscribe tries again.
    if (Owner()->ActiveInHierarchy())
        _life.Bind(Offers(), this, &OfferHudIconUIController::OnActivation, &OfferHudIconUIController::OnGone);
}

void OfferHudIconUIController::Unsubscribe() {
    UIControllerParent::Unsubscribe();
    if (auto* bus = Bus()) {
        bus->UnSubscribeTo(this, &OfferHudIconUIController::OnPurchaseRequest);
        bus->UnSubscribeTo(this, &OfferHudIconUIController::OnOfferEnded);
    }
    _life.Release();
}

void OfferHudIconUIController::OnActivation(const std::shared_ptr<OfferEntity>& offer) {
    // Shows the activated offer directly, without consulting GetLastOffer.
    if (offer && ListsShop(*offer)) Repaint(offer->OfferId);
}

void OfferHudIconUIController::OnPurchaseRequest(OfferEvents::OfferPurchaseRequestEvent&) { Repaint(GetLastOffer()); }

void OfferHudIconUIController::OnOfferEnded(OfferEvents::OfferEndedEvent&) { Repaint(GetLastOffer()); }

std::int32_t OfferHudIconUIController::GetLastOffer() const {
    auto* offers = Offers();
    auto* model = offers ? offers->Model() : nullptr;
    if (!model) return -1;
    // The first shop offer in the model's order wins, so that order decides the choice; -1 stands
    // for no model or no match.
    for (const auto& offer : model->GetLastAvailableOffers())
        if (offer && ListsShop(*offer)) return offer->OfferId;
    return -1;
}

std::string OfferHudIconUIController::RemainTimer() const {
    auto* offers = Offers();
    if (!offers || _offerId < 0) return {};
    // Each doubled backslash is one backslash in the format, which escapes the colon after it as
    // literal text.
    return Scripts::Offers::MVC::Controllers::OffersControllerExtensions::GetTime(*offers, _offerId)
        .ToString("hh\\:mm\\:ss");
}

void OfferHudIconUIController::Repaint(std::int32_t offerId) {
    // Stored even when there is no view, so OfferId() and RemainTimer() follow the latest choice.
    _offerId = offerId;
    auto* view = _hudIconView.Get();
    if (!view) return;
    if (offerId == -1) {
        view->Owner()->SetActive(false);
        return;
    }
    view->Owner()->SetActive(true);
    auto* offers = Offers();
    auto* model = offers ? offers->Model() : nullptr;
    std::shared_ptr<OfferEntity> offer;
    // If the model has no offer with this id, the picture stays as it was, while the header and
    // timer are still set.
    if (model)
        for (const auto& o : model->Offers())
            if (o->OfferId == offerId) offer = o;
    // GetObject gives a bare pointer but SetSprite is handed the shared holder, so the asset list
    // is searched for the entry that owns the same sprite.
    if (auto* picture = view->image.Get(); picture && offer && model->IconCollection)
        if (auto* sprite = model->IconCollection->GetObject(offer->MiniViewPrefab))
            for (const auto& held : model->IconCollection->assetsList)
                if (held.get() == sprite) picture->SetSprite(held);
    // Offer 7, for example, gets the label key with "7" appended.
    if (auto* header = view->headerText.Get())
        header->SetTextValue(OfferUIController::OfferLabel + std::to_string(offerId));
    if (auto* timer = view->timerUI.Get()) timer->SetTextValue(RemainTimer());
}

void OfferHudIconUIController::OnFrame() {
    UIControllerParent::OnFrame();
    auto* view = _hudIconView.Get();
    // Skips the work while no offer is chosen or the icon is hidden; the picture and header change
    // only in Repaint.
    if (_offerId < 0 || !view || !view->IsActive()) return;
    if (auto* timer = view->timerUI.Get()) timer->SetTextValue(RemainTimer());
}

}  // namespace Scripts::Offers::UI
