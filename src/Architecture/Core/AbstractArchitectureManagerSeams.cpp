// Seams of the root that later pieces of the framework fill in.
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"

namespace Architecture::Core {

// The view registry over the controller and resource registries and the bus; it subscribes at once
// to view messages and to collection registrations.
std::shared_ptr<View::UIManager> AbstractArchitectureManager::BuildUIManager() {
    return View::UIManager::Create(ControllersManager(), ResourcesManager(), EventManager());
}

}  // namespace Architecture::Core
