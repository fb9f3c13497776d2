#pragma once
// The transform kinds of the framework's spawners; no behaviour of their own.
//   SpawnerTransform        plain spawner of transforms (each template's own pool, not re-parented)
//   SpawnerTransformModule  component spawner of transforms over a fixed root and template
//   SpawnerTransformMono    scene spawner of transforms (a component; see SpawnerTransformMono.h)
#include "engine/core/Transform.h"
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"

namespace Patterns::Pool {

class SpawnerTransform : public Patterns::Portable::UI::UISlot::Modules::Spawner<Engine::Transform> {};

}  // namespace Patterns::Pool
