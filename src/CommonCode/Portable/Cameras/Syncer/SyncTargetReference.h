#pragma once
// The scene's default target for syncers that set SyncToInstance: `target` when set, else this
// object's own transform. A scene singleton (placed, never created).
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Patterns::Portable::Cameras {

class SyncTargetReference : public Patterns::Portable::Singletons::SingletonMono<SyncTargetReference> {
public:
    Engine::Ref<Engine::Transform> target;

    Engine::Transform* Transform() { return target ? target.Get() : &GetTransform(); }
};

}  // namespace Patterns::Portable::Cameras
