#include "Architecture/Core/View/UIController.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::View {

bool UIController::IsActive() const {
    Engine::SceneObject* target = Target();
    return target && target->ActiveInHierarchy();
}

Engine::SceneObject* UIController::Target() const {
    if (Engine::SceneObject* p = panel.Get()) return p;
    return Owner();
}

void UIController::SetActive(bool state) {
    auto* animation = dynamic_cast<IActivateAnimation*>(animation_.Get());
    if (!animation) {
        SetActiveInternal(state);
        return;
    }
    Engine::Ref<UIController> self(this);
    animation->SetActiveAnimation(state, [self, state] {
        if (UIController* c = self.Get()) c->SetActiveInternal(state);
    });
}

UIControllerParent* UIController::Parent() const { return parent_.Get(); }

void UIController::Reset() { panel = Owner(); }

void UIController::InjectParent(UIControllerParent* parent) {
    if (parent == static_cast<UIView*>(this)) return;
    parent_ = parent;
}

void UIController::Initialize() {
    animation_ = nullptr;
    if (!Owner()) return;
    for (auto& c : Owner()->Components())
        if (dynamic_cast<IActivateAnimation*>(c.get()) && !c->DestroyPending()) {
            animation_ = c.get();
            break;
        }
}

void UIController::SetActiveInternal(bool state) {
    if (Engine::SceneObject* target = Target()) target->SetActive(state);
}

void UIController::StateChanged(bool state) {
    UIView::StateChanged(state);
    OnActivateHandler.Raise(this, state);
}

}  // namespace Architecture::Core::View

// Registered so a screen class can be found by name and told apart from other components.
ENGINE_TYPE_AS(ArchitectureUIController, Architecture::Core::View::UIController, "Architecture.Core.View.UIController");
