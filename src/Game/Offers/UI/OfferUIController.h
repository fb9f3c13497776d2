#pragma once
// One offer on screen: its localized name, description and end text, its reward panel, the time left
// and the buy and close buttons.
//
// - Initialize(offer, placement, close): the close button shows only with a close callback; the end
//   text is OfferOneTime for a lifetime of zero, else OfferTimeExpiration; name and description keys
//   are OfferLabel / OfferDescription + the offer id.
// - Every frame the time left ("hh\:mm\:ss", days and sign dropped); nothing for an expired offer; an
//   offer without a window logs "Spawned offer is no available" and shows "Last Chance!".
// - Buy asks the offers controller to start the purchase; close hides the view, runs the callback
//   (the placement destroys the view), and clears the offer's current placement.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Import/Rewards/Views/RewardsUIController.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Systems/Localization/LocalizedTextUIModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Scripts::Offers::UI {

class OfferUIController
    : public Architecture::Core::View::UIControllerParent,
      public Architecture::Core::View::IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController> {
public:
    static constexpr const char* OfferOneTime = "Offers_New/Offer_One_Time";
    static constexpr const char* OfferTimeExpiration = "Offers_New/Offer_Time_expiration";
    static constexpr const char* OfferLabel = "Offers_New/Offer_Lable_";
    static constexpr const char* OfferDescription = "Offers_New/Offer_Description_";
    using CloseAction = std::function<void(OfferUIController&)>;

    Engine::Ref<Systems::Localization::LocalizedTextUIModule> offerNameLocalize;
    Engine::Ref<Systems::Localization::LocalizedTextUIModule> offerDescriptionLocalize;
    Engine::Ref<Systems::Localization::LocalizedTextUIModule> timerEndText;
    Engine::Ref<Engine::Text> offerRemainingTime;
    Engine::Ref<Engine::Button> offerButtonPurchase;
    Engine::Ref<Engine::Button> offerCloseButton;

    void Initialize(const std::shared_ptr<OfferEntity>& offer, const std::string& placement, CloseAction close);
    std::string GetRemainTimer() const;
    const std::shared_ptr<OfferEntity>& Entity() const { return _entity; }
    // Looked up on the view's own object on first use (initialized without a parent); none without one.
    Scripts::Rewards::RewardsUIController* RewardsUIController();

    void OnFrame() override;

protected:
    using UIControllerParent::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Scripts::Offers::MVC::Controllers::OffersController* Offers() const {
        return IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController>::Controller();
    }
    void Buy();
    void Close();

    std::shared_ptr<OfferEntity> _entity;
    std::string _placement;
    CloseAction _closeAction;
    Engine::Ref<Scripts::Rewards::RewardsUIController> _rewardsUIController;
    bool _rewardsLooked = false;
    Engine::EventToken _buyToken;
    Engine::EventToken _closeToken;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferUIController, Scripts::Offers::UI::OfferUIController,
               "Scripts.Offers.MVC.Views.OfferUIController")
    .Base<Architecture::Core::View::UIControllerParent>();
