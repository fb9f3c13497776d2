#pragma once
// The scene spawner of transforms (see SpawnerTransform.h).
#include "engine/core/Transform.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerMono.h"

namespace Patterns::Pool {

class SpawnerTransformMono : public Patterns::Portable::UI::UISlot::Modules::SpawnerMono<Engine::Transform> {};

}  // namespace Patterns::Pool
