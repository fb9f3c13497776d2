#pragma once
// A child panel of the admin panel with no behaviour of its own.
#include "Architecture/Core/View/UIController.h"

namespace Tools::Admin {

class ServicesAdminUIController : public Architecture::Core::View::UIController {};

}  // namespace Tools::Admin
