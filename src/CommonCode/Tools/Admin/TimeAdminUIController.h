#pragma once
// Developer time field: Add() reads Count as an integer and changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Tools::Admin {

class TimeAdminUIController : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> Count;

    void Add();
};

}  // namespace Tools::Admin
