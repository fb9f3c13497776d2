#pragma once
// The pool registry over scene objects and components, with a hidden root "AssetPoolManager" kept
// across scene loads; each pool parks its free copies under its own child of that root.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Pool/AbstractPoolManager.h"

namespace Patterns::Pool {

class AssetPoolManager : public AbstractPoolManager {
public:
    static constexpr const char* RootName = "AssetPoolManager";

    // Created on first need, and again when it no longer exists.
    Engine::SceneObject* PoolRoot();

protected:
    std::unique_ptr<IPool> CreateInternal(Engine::Object* asset) override;

private:
    Engine::SceneObject* MakePoolRoot(const std::string& name);
    Engine::Ref<Engine::SceneObject> _poolRoot;
};

}  // namespace Patterns::Pool
