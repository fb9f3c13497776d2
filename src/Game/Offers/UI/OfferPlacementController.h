#pragma once
// A screen place that shows up to its row's Positions offer views at a time and queues the rest
// (first in, first out), opens and closes with its animation and reports its status.
//
// - AddOffer ignores an offer displayed here in its current window, shown here, or queued here.
// - ShowOffer builds the view from the template ViewPrefabName + the row's PrefabPostfix; a missing
//   template logs "Missing view prefab " + name + postfix + "." and nothing is shown, queued or
//   recorded. The view goes under `root` at child position min(Priority, views before).
// - Open = a view is shown (and no scene is loading). Every add and remove re-evaluates it: the scale
//   animation (with the fade's half, no completion) and then PlacementStatusChanged, the placement's
//   and ShopTabPanel's active state, and the follow-up (a removal refills from the queue).
// - A placement id without a row has Positions 0: everything is queued.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Game/Offers/Configs/PlacementsConfig.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Offers/UI/Animations/ImageFadeAnimationComponent.h"
#include "Game/Offers/UI/Animations/ScaleAnimationComponent.h"
#include "Game/Offers/UI/IPlacementUI.h"
#include "Game/Offers/UI/OfferUIController.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Scripts::Offers::UI {

class OfferPlacementController
    : public Architecture::Core::View::UIController,
      public IPlacementUI,
      public Architecture::Core::View::IControllerHandler<Scripts::Offers::MVC::Controllers::OffersController> {
public:
    using OffersController = Scripts::Offers::MVC::Controllers::OffersController;

    OfferPlacementId id = OfferPlacementId::None;
    Engine::Ref<Engine::Transform> root;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Patterns::Scripts::Offers::Components::Animations::ScaleAnimationComponent> scaleAnimationComponent;
    Engine::Ref<Patterns::Scripts::Offers::Components::Animations::ImageFadeAnimationComponent> fadeAnimationComponent;
    Engine::Ref<Engine::SceneObject> ShopTabPanel;

    Engine::Event<std::int32_t> OnChangeOffersCount;

    OffersController* Controller() const override { return IControllerHandler<OffersController>::Controller(); }
    Architecture::Core::View::UIController* UIController() override { return this; }
    OfferPlacementId Id() const override { return id; }
    void AddOffer(const std::shared_ptr<OfferEntity>& offer) override;
    void RemoveOffer(std::int32_t offerId) override;
    void RemoveOffer(OfferUIController& view);
    OfferUIController* ShowOffer(const std::shared_ptr<OfferEntity>& offer);
    void UpdateShowQueue();
    void ClearCache();
    void CheckState(std::function<void()> followUp = nullptr);
    void ContextHandler() { CheckState(); }

    // The shown views, in display order.
    std::vector<OfferUIController*> Spawned() const;
    std::size_t Queued() const { return _offersShowQueue.size(); }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void SetActiveInternal(bool state) override;

private:
    bool Holds(std::int32_t offerId) const;
    Scripts::Offers::MVC::Models::OffersModel* Model() const;

    std::vector<Engine::Ref<OfferUIController>> _spawnedOffers;
    std::deque<std::shared_ptr<OfferEntity>> _offersShowQueue;
    PlacementsConfig _config;
    std::int32_t _sceneLoadingCount = 0;
    Engine::EventToken _closeToken;
    bool _announced = false;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferPlacementController, Scripts::Offers::UI::OfferPlacementController,
               "Scripts.Offers.MVC.Views.OfferPlacementController")
    .Base<Architecture::Core::View::UIController>();
