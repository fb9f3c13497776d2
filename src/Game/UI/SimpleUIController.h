#pragma once
// A plain panel that only shows and hides.
#include "Architecture/Core/View/UIController.h"

namespace Game::UI {

class SimpleUIController : public Architecture::Core::View::UIController {};

}  // namespace Game::UI
