/*
 * Fills an offer icon by walking a tree of presenters: each override first calls the base
 * Initialize, which passes the offer id down to the nested presenters, and then fills its own
 * element. An unassigned element, or an absent controller or model, skips only that presenter's
 * own step.
 */
#include "Game/Offers/UI/OfferPresenter.h"

#include <algorithm>

#include "Game/Offers/MVC/Controllers/OffersControllerExtensions.h"

namespace Patterns::Scripts::Offers::MVC::Views {

void OfferPresenter::Initialize(std::int32_t offerId) {
    for (auto& nested : _offerPresenters)
        if (auto* presenter = nested.Get()) presenter->Initialize(offerId);
}

void OfferPresenter::OnValidate() {
    // An entry pointing back at this presenter would make Initialize call itself without end.
    std::erase_if(_offerPresenters, [this](const auto& nested) { return nested.Get() == this; });
}

void NameOfferPresenter::Initialize(std::int32_t offerId) {
    OfferPresenter::Initialize(offerId);
    auto* text = _localize.Get();
    if (!text) return;
    std::string label = _offerLocalizeTemplate;
    const std::string id = std::to_string(offerId);
    // The search resumes after the inserted id, so inserted text is not scanned again:
    // "Offer_{0}_{0}" with id 12 becomes "Offer_12_12".
    for (auto at = label.find("{0}"); at != std::string::npos; at = label.find("{0}", at + id.size()))
        label.replace(at, 3, id);
    std::vector<std::string> texts{label};
    text->SetText(texts);
}

void OfferTimerPresenter::Initialize(std::int32_t offerId) {
    OfferPresenter::Initialize(offerId);
    auto* controller = offersController();
    if (auto* timer = _timerUI.Get(); timer && controller)
        timer->Set(::Scripts::Offers::MVC::Controllers::OffersControllerExtensions::GetTime(*controller, offerId));
}

void RewardOfferPresenter::Initialize(std::int32_t offerId) {
    OfferPresenter::Initialize(offerId);
    auto* controller = offersController();
    auto* model = controller ? controller->Model() : nullptr;
    auto* rewards = _rewardsUIController.Get();
    if (!model || !rewards) return;
    rewards->InitializeReward(model->GetOffersConfig(offerId).RewardId, offerId);
}

}  // namespace Patterns::Scripts::Offers::MVC::Views
