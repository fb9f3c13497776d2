#pragma once
// The pool spawner of channel tabs: every tab hangs under `root` at scale one.
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Wrappers::Chat {

class ChanelUIModule;

class SpawnerChanelUIModule : public Engine::Component,
                              public Patterns::Portable::UI::UISlot::Modules::Spawner<ChanelUIModule> {
public:
    Engine::Ref<Engine::Transform> root;  // set in the scene

protected:
    void SetupInstance(ChanelUIModule* tab, Patterns::Pool::IPool* pool) override;
};

}  // namespace Wrappers::Chat
