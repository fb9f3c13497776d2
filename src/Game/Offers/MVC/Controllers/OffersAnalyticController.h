#pragma once
// Counts the active offers: an activation adds its id, an end removes it, and each change of the set
// pushes OffersAmountEvent with the new size. A bought offer stays counted (a purchase is no end).
#include <cstdint>
#include <set>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"

namespace Scripts::Offers::MVC::Controllers {

class OffersAnalyticController : public Architecture::Core::Controller::ControllerMono<> {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    std::size_t Count() const { return _offerIndexes.size(); }

private:
    void OnActivation(const OfferPtr& offer);
    void OnEnds(std::int32_t offerId);
    void PushAmount();

    std::set<std::int32_t> _offerIndexes;
    Engine::Ref<OffersController> _offers;
    Engine::EventToken _activationToken;
    Engine::EventToken _endsToken;
};

}  // namespace Scripts::Offers::MVC::Controllers

ENGINE_TYPE_AS(ScriptsOffersOffersAnalyticController, Scripts::Offers::MVC::Controllers::OffersAnalyticController,
               "Scripts.Offers.MVC.Controllers.OffersAnalyticController")
    .Implements<Architecture::Core::Controller::IController>();
