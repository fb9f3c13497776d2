#pragma once
// A reference to an action of an asset, as a scene field: the asset is held weakly and the action is
// found by name ("Map/Action", a name or an id) at each use, so a reference never outlives its action.
#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"

namespace Engine {

struct InputActionReference {
    std::weak_ptr<InputActionAsset> asset;
    std::string action;

    // The action while its asset lives and has it, else none.
    InputAction* Get() const {
        auto a = asset.lock();
        return a ? a->FindAction(action) : nullptr;
    }
};

}  // namespace Engine
