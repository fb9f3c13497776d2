#pragma once
// The HUD icon of the shop's offers: shown while an offer listing the shop placement has a show
// window (the one ending first), hidden with none. It shows the offer's MiniViewPrefab picture from
// the model's icons, the localized label key + id and the time left ("hh\:mm\:ss"); its button
// opens the shop.
#include <cstdint>

#include "Game/Offers/OfferEvents.h"
#include "Game/Offers/UI/OfferLifeSubscription.h"
#include "Game/Offers/UI/OfferHudIconView.h"

namespace Scripts::Offers::UI {

class OfferHudIconUIController
    : public Architecture::Core::View::UIControllerParent,
      public Architecture::Core::View::IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController>,
      public Architecture::Core::View::IControllerHandler<RewardsController> {
public:
    using OffersController = Scripts::Offers::MVC::Controllers::OffersController;

    Engine::Ref<Engine::Transform> root;
    Engine::Ref<OfferHudIconView> offerHudPrefab;

    std::int32_t GetLastOffer() const;
    void Repaint(std::int32_t offerId);
    std::int32_t OfferId() const { return _offerId; }
    OfferHudIconView* View() const { return _hudIconView.Get(); }

    void OnFrame() override;
    void OnPurchaseRequest(OfferEvents::OfferPurchaseRequestEvent& event);
    void OnOfferEnded(OfferEvents::OfferEndedEvent& event);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    OffersController* Offers() const { return IControllerHandler<OffersController>::Controller(); }
    void SubscribeOffers();
    void OnActivation(const std::shared_ptr<OfferEntity>& offer);
    void OnGone(std::int32_t) { Repaint(GetLastOffer()); }
    std::string RemainTimer() const;

    std::int32_t _offerId = -1;
    Engine::Ref<OfferHudIconView> _hudIconView;
    OfferLifeSubscription _life;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferHudIconUIController, Scripts::Offers::UI::OfferHudIconUIController,
               "OfferHudIconUIController")
    .Base<Architecture::Core::View::UIControllerParent>();
