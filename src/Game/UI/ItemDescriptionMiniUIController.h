#pragma once
// The small item description popup over the reward tiles. It follows ItemDescriptionController: a
// request shows `contentDescription` with the item's name and stat rows and, once the frame has ended
// (the body has its final size), places it beside the tapped tile on the side of the canvas with more
// room. It closes `timeShow` seconds of game time after the frame that followed the last request, at
// the first mouse release or ended first touch after that frame (so the opening tap never closes it),
// or through `openBigDescriptionButton`.
//
// Placement works in world units: a rect's world position is its pivot's (screen pixels on a
// screen-space canvas), and K, the world units per unit of `canvasContent`, is that object's scale on
// the screen (its canvas's scale factor times its local scales).
#include <cstdint>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Core/DataBase/Classes/ItemBase.h"
#include "Game/Import/Rewards/Views/DescriptionStatsView.h"
#include "Game/UI/ItemDescriptionController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class ItemDescriptionMiniUIController : public Architecture::Core::View::UIControllerParent,
                                        public Architecture::Core::View::IControllerHandler<ItemDescriptionController> {
public:
    using ItemBase = Game::DataBase::Classes::ItemBase;
    using Handler = Architecture::Core::View::IControllerHandler<ItemDescriptionController>;

    ItemDescriptionMiniUIController() = default;
    // A copy takes the scene data and the controller; it starts closed, subscribed to nothing.
    ItemDescriptionMiniUIController(const ItemDescriptionMiniUIController& other);

    Engine::Vector2 canvasSize{1800.0f, 900.0f};  // canvas units
    float timeShow = 2.0f;                        // seconds of game time
    Engine::Ref<Engine::Text> nameItem;
    Engine::Ref<Engine::Text> descriptionItem;  // present, not written
    Engine::Ref<Scripts::Rewards::Views::DescriptionStatsView> descriptionStatsView;
    Engine::Ref<Engine::Button> openBigDescriptionButton;  // closes the popup
    Engine::Ref<Engine::Transform> contentDescription;     // the body, shown and hidden
    Engine::Ref<Engine::Transform> canvasContent;          // its scale turns canvas units into world units

    // A controller set while the view is enabled is followed at once.
    void SetController(ItemDescriptionController* controller) override;

    void ChangeState(bool state);
    void ShowDescription();
    void ShowDescription(Engine::Transform* target, const ItemBase& item);
    void HideDescription();
    void ClickOpenBigDescription() { HideDescription(); }
    // Places the body beside the target (world units; pivots taken as centred).
    void ChangePos(Engine::Transform* target);

    float TimeClose() const { return _timeClose; }
    int ClickCount() const { return _clickCount; }
    int ShowCall() const { return _showCall; }
    bool IsShown() const;

    // The auto close.
    void OnFrame() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Routine PlaceAfterFrame(Engine::Ref<Engine::Transform> target);
    void DropSubscriptions();

    float _timeClose = 0.0f;
    int _clickCount = 0;
    int _showCall = 0;

    Engine::Ref<ItemDescriptionController> followed_;
    Engine::EventToken stateToken_, itemToken_, clickToken_;
    Engine::Ref<Engine::Button> clickButton_;
};

ENGINE_TYPE(ItemDescriptionMiniUIController, "Game.UI.ItemDescriptionMiniUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
