/*
 * Finds the loading view by climbing from a view to its UI root and searching down from there.
 */
#include "Services/ConcreteServices/Views/LoadingView.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIControllerExtensions.h"
#include "Architecture/Core/View/UIManager.h"

namespace Services::ConcreteServices::Views {

LoadingView* FindLoadingView(const Architecture::Core::View::UIController& view) {
    Architecture::Core::View::UIControllerParent* root = Extensions::Scripts::UI::GetParentRoot(view.Parent());
    if (!root) {
        // This fallback serves only a view without a parent root. A root that was found but holds
        // no LoadingView gives null.
        auto* arch = Architecture::Core::AbstractArchitectureManager::Instance();
        if (arch && arch->UIManager()) root = arch->UIManager()->Root();
    }
    return root ? root->GetControllerRecursive<LoadingView>() : nullptr;
}

}  // namespace Services::ConcreteServices::Views
