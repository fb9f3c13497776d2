#pragma once
// One hint view and the position it serves.
#include "Systems/HelperSystem/UI/Helper/HelperUIPositionType.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIView.h"
#include "engine/core/Ref.h"

namespace UI::Helper {

struct ViewContainer {
    HelperUIPositionType PositionType = HelperUIPositionType::TopCenter;
    Engine::Ref<HelperUIView> View;
};

}  // namespace UI::Helper
