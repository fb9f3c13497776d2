/*
 * Puts a hint on screen by switching scene objects on and handing the row to the view that serves
 * its position. ShowMessage picks the view and starts its text, then places the frame, the gesture
 * root and the hand in that order, since root and hand each take their place or side from the one
 * before. HideMessage switches the objects off again. Both end by raising the state event for the
 * remembered current view.
 */
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"

#include "Systems/HelperSystem/Utils/HelperUtils.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace UI::Helper {

using HelperSystem::Data::HelperMessageData;
using Gesture = Gestures::GestureManager::GestureType;

void HelperUIController::ShowMessage(std::shared_ptr<HelperMessageData> data, bool activateOptionalBlock) {
    if (!data) return;
    HelperUIView* view = nullptr;
    // The first container with the row's position decides: if its View is empty, the search stops
    // there and a later container of that position is not tried.
    for (const auto& container : _views)
        if (container.PositionType == data->PositionID) {
            view = container.View.Get();
            break;
        }
    if (!view) {
        Engine::Debug::Log("<color=red>HELPER::can't find view!</color>", this);
        return;
    }
    _currentView = view;
    shown_ = data;
    // Active before SetData, because the typing that SetData starts runs on the view itself.
    view->Owner()->SetActive(true);
    view->SetHelperBlock(activateOptionalBlock);
    view->SetData(*data);

    Engine::Transform* frame = _highlight_bg.Get();
    if (frame) frame->Owner()->SetActive(data->IsHighlightActive);
    if (auto* solid = _solid_bg.Get()) solid->SetActive(!data->IsHighlightActive);
    if (data->IsHighlightActive) {
        // A negative y counts back from 1, so -0.25 becomes the fraction 0.75, while 0.25 stays as
        // it is.
        const float y = data->HighlightOffset.y < 0.0f ? data->HighlightOffset.y + 1.0f : data->HighlightOffset.y;
        SetHighlightPosition({data->HighlightOffset.x, y});
        if (frame) frame->SetLocalScale({data->HighlightScale.x, data->HighlightScale.y, 0.0f});
    }

    if (data->IsHighlightActive && !data->IsGestureActive) data->Gesture = Gesture::Tap;
    Engine::SceneObject* root = _gestureRoot.Get();
    if (root) {
        root->SetActive(data->IsHighlightActive);
        if (frame) root->GetTransform().SetLocalPosition(frame->LocalPosition());
    }
    if (auto* gestures = _gestureManager.Get()) {
        gestures->StartGesture(data->Gesture);
        if (auto* hand = gestures->_hand.Get()) {
            Engine::Transform& t = hand->GetTransform();
            Engine::Vector3 scale = t.LocalScale();
            // Replaces the x scale with 1 or -1 by the root's position, so the root must already
            // have moved to the frame; without a root the old x scale stays.
            if (root)
                scale.x =
                    static_cast<float>(HelperSystem::Utils::HelperUtils::GetSide(root->GetTransform().Position()));
            t.SetLocalScale(scale);
            t.SetLocalPosition({data->GestureOffset.x, data->GestureOffset.y, 0.0f});
        }
    }
    RaiseViewStateChanged();
}

void HelperUIController::HideMessage() {
    for (const auto& container : _views)
        if (auto* view = container.View.Get()) view->Owner()->SetActive(false);
    // Only the row is dropped; _currentView stays, so the event below can still report the view
    // that was just hidden.
    shown_.reset();
    // Touches time only when it stands still, so a game slowed to 0.5 keeps its scale.
    if (Engine::Runtime::HasCurrent() && Engine::Time::Scale() <= 0.0f)
        Systems::TimeManager::TimeManager::SetTimeScale(1.0f, 0);
    if (auto* frame = _highlight_bg.Get()) frame->Owner()->SetActive(false);
    if (auto* solid = _solid_bg.Get()) solid->SetActive(false);
    if (auto* root = _gestureRoot.Get()) root->SetActive(false);
    RaiseViewStateChanged();
}

bool HelperUIController::IsShowing() const {
    for (const auto& container : _views)
        if (auto* view = container.View.Get(); view && view->Owner()->ActiveInHierarchy()) return true;
    return false;
}

void HelperUIController::SetActive(bool state) {
    if (!state) HideMessage();
    if (auto* panel = Panel.Get()) panel->SetActive(state);
    if (auto* hand = PanelHand.Get()) hand->SetActive(state);
}

void HelperUIController::SetHighlightPosition(const Engine::Vector2& offset) {
    Engine::Transform* frame = _highlight_bg.Get();
    if (!frame) return;
    frame->SetAnchorMin(offset);
    frame->SetAnchorMax(offset);
    frame->SetAnchoredPosition({0.0f, 0.0f});
}

void HelperUIController::SetCanvasOrder(int order) {
    if (auto* canvas = _canvas.Get()) canvas->SetSortingOrder(order);
}

int HelperUIController::CanvasOrder() const {
    auto* canvas = _canvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

Engine::Transform* HelperUIController::GestureRoot() const {
    auto* root = _gestureRoot.Get();
    return root ? &root->GetTransform() : nullptr;
}

// The row can outlive its display, as when a parent of the view is switched off, so visibility is
// checked before it is handed out.
std::shared_ptr<HelperMessageData> HelperUIController::ShownMessage() const { return IsShowing() ? shown_ : nullptr; }

bool HelperUIController::OptionalBlockShown() const {
    auto* view = _currentView.Get();
    auto* block = view ? view->_helperStateBlock.Get() : nullptr;
    return IsShowing() && block && block->ActiveSelf();
}

// Before the first successful show there is no current view, so a HideMessage at that point raises
// nothing.
void HelperUIController::RaiseViewStateChanged() {
    auto* view = _currentView.Get();
    if (OnViewStateChanged.Empty() || !view) return;
    OnViewStateChanged.Raise(view->Owner()->ActiveSelf(), view->Owner());
}

ENGINE_TYPE(HelperUIController, "UI.Helper.HelperUIController").Base<Architecture::Core::View::UIController>();

}  // namespace UI::Helper
