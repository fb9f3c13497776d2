#pragma once
// A component that can forbid taking back, moving and picking up its object: those tools act only while
// every such condition on the object answers IsEmpty (a farm plot growing nothing, a workbench with no
// process loaded, an empty chest). OnGameDestroy: the object is about to be destroyed by such a tool.
#include "engine/types/TypeRegistry.h"

namespace Game::Modules::Pickupable {

class IReplacableCondition {
public:
    virtual ~IReplacableCondition() = default;
    virtual bool IsEmpty() = 0;
    virtual void OnGameDestroy() = 0;
};

ENGINE_INTERFACE(IReplacableCondition, "Game.Modules.Pickupable.IReplacableCondition");

}  // namespace Game::Modules::Pickupable
