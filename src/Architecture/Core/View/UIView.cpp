/*
 * Ties set-up and the enable hooks of a view to one state report, StateChanged.
 */
#include "Architecture/Core/View/UIView.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "engine/core/SceneObject.h"

namespace Architecture::Core::View {

void UIView::InitializeInternal() {
    Initialize();
    // Reports the starting state after set-up, so listeners need not wait for the first enable or
    // disable.
    StateChanged(IsActive());
}

void UIView::OnEnable() {
    Subscribe();
    StateChanged(true);
}

void UIView::OnDisable() {
    Unsubscribe();
    StateChanged(false);
}

void UIView::Inject(AbstractArchitectureManager& root) {
    resourcesManager_ = root.ResourcesManager();
    uiManager_ = root.UIManager();
}

void UIView::SetActiveInternal(bool state) {
    if (Owner()) Owner()->SetActive(state);
}

}  // namespace Architecture::Core::View
