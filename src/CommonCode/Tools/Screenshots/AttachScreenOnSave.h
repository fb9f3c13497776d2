#pragma once
// A placeholder of the screenshot tools: no state, no operations.
#include "engine/core/Component.h"

namespace Tools::Screenshots {

class AttachScreenOnSave : public Engine::Component {};

}  // namespace Tools::Screenshots
