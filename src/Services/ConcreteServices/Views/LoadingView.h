#pragma once
// The busy indicator the service screens show while they wait; shown and hidden with SetActive.
#include "Architecture/Core/View/UIController.h"

namespace Services::ConcreteServices::Views {

class LoadingView : public Architecture::Core::View::UIController {};

// The services' loading view of the UI tree the view belongs to (searched from the topmost parent,
// else from the registry's first UI root); null when there is none.
LoadingView* FindLoadingView(const Architecture::Core::View::UIController& view);

}  // namespace Services::ConcreteServices::Views
