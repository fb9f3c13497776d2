#pragma once
// The parts of an offer icon: a presenter initializes its nested presenters (in list order) for an
// offer, then does its own step. The name shows the label template with "{0}" replaced by the offer
// id, the timer hands the time left to its timer module, the reward initializes its reward panel.
#include <cstdint>
#include <string>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/Modules/TimerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Import/Rewards/Views/AbstractRewardsUIElement.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class OfferPresenter
    : public ::Architecture::Core::View::UIControllerParent,
      public ::Architecture::Core::View::IControllerHandler<::Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = ::Scripts::Offers::MVC::Controllers::OffersController;

    std::vector<Engine::Ref<OfferPresenter>> _offerPresenters;

    OffersController* offersController() const { return IControllerHandler<OffersController>::Controller(); }
    virtual void Initialize(std::int32_t offerId);
    // Editor check: a presenter never nests itself.
    void OnValidate();

protected:
    using UIControllerParent::Initialize;
};

class NameOfferPresenter : public OfferPresenter {
public:
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> _localize;
    std::string _offerLocalizeTemplate = "Offers_New/Offer_Lable_{0}";

    using OfferPresenter::Initialize;
    void Initialize(std::int32_t offerId) override;
};

class OfferTimerPresenter : public OfferPresenter {
public:
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::TimerUIModule> _timerUI;

    using OfferPresenter::Initialize;
    void Initialize(std::int32_t offerId) override;
};

class RewardOfferPresenter : public OfferPresenter {
public:
    Engine::Ref<AbstractRewardsUIElement> _rewardsUIController;

    using OfferPresenter::Initialize;
    void Initialize(std::int32_t offerId) override;
};

}  // namespace Patterns::Scripts::Offers::MVC::Views

ENGINE_TYPE_AS(OffersOfferPresenter, Patterns::Scripts::Offers::MVC::Views::OfferPresenter,
               "Patterns.Scripts.Offers.MVC.Views.OfferPresenter")
    .Base<Architecture::Core::View::UIControllerParent>();
ENGINE_TYPE_AS(OffersNameOfferPresenter, Patterns::Scripts::Offers::MVC::Views::NameOfferPresenter,
               "Patterns.Scripts.Offers.MVC.Views.NameOfferPresenter")
    .Base<Patterns::Scripts::Offers::MVC::Views::OfferPresenter>();
ENGINE_TYPE_AS(OffersOfferTimerPresenter, Patterns::Scripts::Offers::MVC::Views::OfferTimerPresenter,
               "Patterns.Scripts.Offers.MVC.Views.OfferTimerPresenter")
    .Base<Patterns::Scripts::Offers::MVC::Views::OfferPresenter>();
ENGINE_TYPE_AS(OffersRewardOfferPresenter, Patterns::Scripts::Offers::MVC::Views::RewardOfferPresenter,
               "Patterns.Scripts.Offers.MVC.Views.RewardOfferPresenter")
    .Base<Patterns::Scripts::Offers::MVC::Views::OfferPresenter>();
