#pragma once
// The HUD's offer icon: a button, a timer, a picture and a header. While enabled the button runs the
// callback given to SetButtonCallback.
#include <cstdint>
#include <functional>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Scripts::Offers::UI {

class OfferHudIconView
    : public Architecture::Core::View::UIControllerParent,
      public Architecture::Core::View::IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController>,
      public Architecture::Core::View::IControllerHandler<RewardsController> {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> timerUI;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> headerText;

    bool IsActive() const override { return Owner()->ActiveInHierarchy(); }
    OfferHudIconView& SetButtonCallback(std::function<void()> callback) {
        _buttonCallback = std::move(callback);
        return *this;
    }
    // The offer's time left in the general form ("g": days only when present).
    void Initialize(std::int32_t offerId);

protected:
    using UIControllerParent::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::function<void()> _buttonCallback;
    Engine::EventToken _clickToken;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferHudIconView, Scripts::Offers::UI::OfferHudIconView, "OfferHudIconView")
    .Base<Architecture::Core::View::UIControllerParent>();
