#pragma once
// A screen's subscription to an offer's life on the offers controller: activation, end and purchase
// (the last two to one handler). Bound once while unbound; released from the controller it was made
// on (nothing when that controller is gone).
#include <cstdint>
#include <functional>
#include <memory>

#include "Game/Offers/MVC/Controllers/OffersController.h"

namespace Scripts::Offers::UI {

class OfferLifeSubscription {
public:
    using OffersController = Scripts::Offers::MVC::Controllers::OffersController;

    bool Bound() const { return static_cast<bool>(controller_); }
    template <class S>
    void Bind(OffersController* offers, S* subscriber, void (S::*activated)(const std::shared_ptr<OfferEntity>&),
              void (S::*gone)(std::int32_t)) {
        if (!offers || Bound()) return;
        controller_ = offers;
        activation_ = offers->OnOfferActivation.Add(subscriber, activated);
        ends_ = offers->OnOfferEnds.Add(subscriber, gone);
        purchased_ = offers->OnOfferPurchased.Add(subscriber, gone);
    }
    void Release() {
        if (auto* offers = controller_.Get()) {
            offers->OnOfferActivation.Remove(activation_);
            offers->OnOfferEnds.Remove(ends_);
            offers->OnOfferPurchased.Remove(purchased_);
        }
        controller_ = nullptr;
    }

private:
    Engine::Ref<OffersController> controller_;
    Engine::EventToken activation_;
    Engine::EventToken ends_;
    Engine::EventToken purchased_;
};

}  // namespace Scripts::Offers::UI
