/*
 * Declares a view that turns the open state of a group of placements into two responses, and a
 * small offer view whose activity follows its scene object. The first keeps a reference to the
 * controller it listens to beside the token of that listener; the two are set together, so a
 * change of controller or a disable removes the right listener.
 */
#pragma once
// Raises _onActivated while any of its placements is open and _onDeactivated while none is: once
// when enabled and on every placement status change.
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Architecture/Core/View/UIView.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class OfferPlacementStatusView
    : public ::Architecture::Core::View::UIController,
      public ::Architecture::Core::View::IControllerHandler<::Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = ::Scripts::Offers::MVC::Controllers::OffersController;

    std::vector<::Scripts::Offers::OfferPlacementId> _offerPlacementIds;
    // Raised on each evaluation, even when the outcome is the same as before, so the responses
    // must tolerate repeats.
    Engine::ResponseList<> _onActivated;
    Engine::ResponseList<> _onDeactivated;

    OffersController* Controller() const override { return IControllerHandler<OffersController>::Controller(); }
    void UpdateState(::Scripts::Offers::OfferPlacementId placement, bool open);
    void UpdateHandler();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Does nothing without a controller or when already bound to the current one, so Initialize
    // and Subscribe can both call it.
    void Bind();
    // The controller _statusToken belongs to; Unsubscribe empties it so that the next enable binds
    // again.
    Engine::Ref<OffersController> _bound;
    Engine::EventToken _statusToken;
};

// A minimal offer view: shown while its object is active in the hierarchy.
class SmallOfferView : public ::Architecture::Core::View::UIView {
public:
    Engine::Ref<Engine::Button> _button;
    bool IsActive() const override { return Owner()->ActiveInHierarchy(); }
};

}  // namespace Patterns::Scripts::Offers::MVC::Views

ENGINE_TYPE_AS(OffersOfferPlacementStatusView, Patterns::Scripts::Offers::MVC::Views::OfferPlacementStatusView,
               "Patterns.Scripts.Offers.MVC.Views.OfferPlacementStatusView")
    .Base<Architecture::Core::View::UIController>();
ENGINE_TYPE_AS(OffersSmallOfferView, Patterns::Scripts::Offers::MVC::Views::SmallOfferView,
               "Patterns.Scripts.Offers.MVC.Views.SmallOfferView")
    .Base<Architecture::Core::View::UIView>();
