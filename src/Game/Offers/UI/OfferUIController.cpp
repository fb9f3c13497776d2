/*
 * Drives one offer view: Initialize stores the offer, the placement name and the close callback,
 * and the frame update and button handlers work from those. The button listeners live from
 * Subscribe to Unsubscribe. The reward panel is looked up on demand and remembered.
 */
#include "Game/Offers/UI/OfferUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Scripts::Offers::UI {

void OfferUIController::Initialize(const std::shared_ptr<OfferEntity>& offer, const std::string& placement,
                                   CloseAction close) {
    _entity = offer;
    _placement = placement;
    _closeAction = std::move(close);
    if (auto* button = offerCloseButton.Get()) button->Owner()->SetActive(static_cast<bool>(_closeAction));
    // Without an offer the close button has been set, but the texts stay as they were.
    if (!_entity) return;
    if (auto* text = timerEndText.Get())
        text->SetTextValue(_entity->Lifetime == Engine::TimeSpan() ? OfferOneTime : OfferTimeExpiration);
    const std::string id = std::to_string(_entity->OfferId);
    if (auto* text = offerNameLocalize.Get()) text->SetTextValue(OfferLabel + id);
    if (auto* text = offerDescriptionLocalize.Get()) text->SetTextValue(OfferDescription + id);
}

std::string OfferUIController::GetRemainTimer() const {
    // An offer without a window gives an empty string. The format prints only the hour, minute and
    // second parts, so 1 day 02:03:04 left reads "02:03:04".
    if (!_entity || !_entity->AvailableUntil) return {};
    return (*_entity->AvailableUntil - Engine::DateTime::Now()).ToString("hh\\:mm\\:ss");
}

Scripts::Rewards::RewardsUIController* OfferUIController::RewardsUIController() {
    if (!_rewardsLooked) {
        // Set even when nothing is found, so a view without a panel is not searched again; a panel
        // added after the first call is not picked up.
        _rewardsLooked = true;
        _rewardsUIController = Owner()->GetComponent<Scripts::Rewards::RewardsUIController>();
        auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
        if (_rewardsUIController && root && root->UIManager())
            root->UIManager()->InitializeView(_rewardsUIController.Get());
    }
    return _rewardsUIController.Get();
}

void OfferUIController::OnFrame() {
    auto* text = offerRemainingTime.Get();
    auto* offers = Offers();
    // For an expired offer the text keeps its last value. Without a controller expiry can't be
    // checked, and the text is still updated.
    if (!text || !_entity || (offers && offers->IsExpired(*_entity))) return;
    if (_entity->AvailableUntil) {
        text->SetText(GetRemainTimer());
        return;
    }
    Engine::Debug::LogWarning("Spawned offer is no available", this);
    text->SetText("Last Chance!");
}

void OfferUIController::Subscribe() {
    UIControllerParent::Subscribe();
    // The listeners capture a handle instead of this, so a click arriving after the view is gone
    // does nothing.
    Engine::Ref<OfferUIController> self(this);
    if (auto* button = offerButtonPurchase.Get())
        _buyToken = button->OnClick().AddListener([self] {
            if (auto* view = self.Get()) view->Buy();
        });
    if (auto* button = offerCloseButton.Get())
        _closeToken = button->OnClick().AddListener([self] {
            if (auto* view = self.Get()) view->Close();
        });
}

void OfferUIController::Unsubscribe() {
    UIControllerParent::Unsubscribe();
    if (auto* button = offerButtonPurchase.Get()) button->OnClick().RemoveListener(_buyToken);
    if (auto* button = offerCloseButton.Get()) button->OnClick().RemoveListener(_closeToken);
}

void OfferUIController::Buy() {
    auto* offers = Offers();
    if (offers && _entity) offers->StartPurchaseFlow(*_entity, _placement);
}

void OfferUIController::Close() {
    SetActive(false);
    const std::shared_ptr<OfferEntity> entity = _entity;  // the callback destroys this view
    if (_closeAction) {
        // A copy is called because destroying the view from inside the callback could destroy
        // _closeAction while it is running.
        CloseAction close = _closeAction;
        close(*this);
    }
    if (auto* offers = Offers()) offers->CloseOffer();
    // Cleared last, so the callback and CloseOffer run while the offer still carries its old
    // placement, unless they change it themselves.
    if (entity) entity->CurrentPlacement = OfferPlacementId::None;
}

}  // namespace Scripts::Offers::UI
