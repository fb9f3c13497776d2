#pragma once
// The hint window: presents one hint row at a time in the view of the row's position, over either a
// solid dimmer or a highlight frame with the gesture hand (mirrored on the right half of the screen).
//
// - ShowMessage(row, optionalBlock): a null row does nothing; a position without a view logs
//   "<color=red>HELPER::can't find view!</color>" and shows nothing. A row with the highlight on and
//   its gesture off plays Tap, and keeps Tap (the row itself changes).
// - HideMessage(): every view, the frame, the dimmer and the hand hidden; a game paused at time
//   scale 0 has pause priority 0 released.
// - IsShowing(): some view is active in the hierarchy.
// - SetActive(state): hides the message first when false, then shows or hides Panel and PanelHand
//   (the screen base's own showing is not used).
// - OnViewStateChanged (class-wide): after every show and hide, with the current view's own active
//   flag and its object; raised only when there is a current view.
#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Systems/HelperSystem/Data/HelperMessageData.h"
#include "Systems/HelperSystem/UI/Gestures/GestureManager.h"
#include "Systems/HelperSystem/UI/Helper/ViewContainer.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace UI::Helper {

class HelperUIController : public Architecture::Core::View::UIController {
public:
    static inline Engine::Event<bool, Engine::SceneObject*> OnViewStateChanged;

    // Scene data.
    std::vector<ViewContainer> _views;
    Engine::Ref<Engine::Transform> _highlight_bg;
    Engine::Ref<Engine::SceneObject> _solid_bg;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Transform> _parentForExternalUI;
    Engine::Ref<Engine::SceneObject> _gestureRoot;
    Engine::Ref<Gestures::GestureManager> _gestureManager;
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::SceneObject> PanelHand;

    void ShowMessage(std::shared_ptr<HelperSystem::Data::HelperMessageData> data, bool activateOptionalBlock);
    void HideMessage();
    bool IsShowing() const;
    void SetActive(bool state) override;
    // Both anchors of the frame at the fraction (x, y) of its parent, anchored position zero.
    void SetHighlightPosition(const Engine::Vector2& offset);
    void SetCanvasOrder(int order);
    int CanvasOrder() const;

    Engine::Transform* GestureRoot() const;
    Engine::Transform* ParentForExternalUI() const { return _parentForExternalUI.Get(); }
    Engine::Transform* HighlightBG() const { return _highlight_bg.Get(); }
    HelperUIView* CurrentView() const { return _currentView.Get(); }

    // The row last shown while a view shows, else null; whether its optional block is on.
    std::shared_ptr<HelperSystem::Data::HelperMessageData> ShownMessage() const;
    bool OptionalBlockShown() const;

private:
    void RaiseViewStateChanged();

    Engine::Ref<HelperUIView> _currentView;
    std::shared_ptr<HelperSystem::Data::HelperMessageData> shown_;
};

}  // namespace UI::Helper
