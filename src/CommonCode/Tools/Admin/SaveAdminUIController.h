#pragma once
// Developer save button: the whole current slot is saved (nothing without a save controller).
#include "engine/core/Component.h"

namespace Tools::Admin {

class SaveAdminUIController : public Engine::Component {
public:
    void Save();
};

}  // namespace Tools::Admin
