/*
 * Keeps one listener on the offers controller and answers each status change by looking again at
 * the controller's set of open placements. Bind, Subscribe and Unsubscribe share _bound and
 * _statusToken, so the listener is removed from the controller it was added to, even if
 * Controller() returns another one by then.
 */
#include "Game/Offers/UI/OfferPlacementStatusView.h"

namespace Patterns::Scripts::Offers::MVC::Views {

// The controller is injected after the first enable: bind whenever one is there and not yet bound.
void OfferPlacementStatusView::Bind() {
    auto* offers = Controller();
    if (!offers || _bound.Get() == offers) return;
    // Must come before the token is overwritten, or the earlier controller would keep its
    // listener.
    if (auto* old = _bound.Get()) old->OnOfferPlacementStatusChanged.Remove(_statusToken);
    _statusToken = offers->OnOfferPlacementStatusChanged.Add(this, &OfferPlacementStatusView::UpdateState);
    _bound = offers;
}

void OfferPlacementStatusView::Initialize() {
    UIController::Initialize();
    if (Owner()->ActiveInHierarchy() && !_bound) {
        Bind();
        UpdateHandler();
    }
}

void OfferPlacementStatusView::Subscribe() {
    UIController::Subscribe();
    Bind();
    UpdateHandler();
}

void OfferPlacementStatusView::Unsubscribe() {
    UIController::Unsubscribe();
    if (auto* old = _bound.Get()) old->OnOfferPlacementStatusChanged.Remove(_statusToken);
    _bound = nullptr;
}

// The arguments are ignored because one placement closing says nothing about the others in the
// list.
void OfferPlacementStatusView::UpdateState(::Scripts::Offers::OfferPlacementId, bool) { UpdateHandler(); }

void OfferPlacementStatusView::UpdateHandler() {
    auto* offers = Controller();
    if (!offers) return;
    const auto& open = offers->OfferPlacementIds();
    // One open placement is enough: with ids {A, B} and only B open, _onActivated is raised once.
    // An empty list ends in _onDeactivated.
    for (auto id : _offerPlacementIds)
        if (open.count(id)) {
            _onActivated.Invoke();
            return;
        }
    _onDeactivated.Invoke();
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
