#pragma once
// Helpers shared by the material effectors: each effector changes only its own copies of the
// materials it shows, never the shared ones.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Game::Environment::Effector {

class EffectorMaterials {
public:
    // A copy of `material` named like it followed by `suffix`.
    static Engine::MaterialPtr Copy(const Engine::Material& material, const std::string& suffix);
    // The renderers of `root` and its active descendants; none for none.
    static std::vector<Engine::Ref<Engine::Renderer>> RenderersOf(const Engine::SceneObject* root);
    // The position of `material` in `list`, -1 when it is not there.
    static int IndexOf(const std::vector<Engine::MaterialPtr>& list, const Engine::MaterialPtr& material);
    // The name of the effector's object, for log lines.
    static std::string NameOf(const Engine::Component& effector);
    // The switch of an effector that applies and reverts copies: the copies are made first when there
    // are none; true applies them, false reverts.
    template <class E>
    static void Switch(E& effector, bool state) {
        if (effector._instancedMaterails.empty()) effector.CreateInstances();
        if (state)
            effector.ApplyInstances();
        else
            effector.RevertToDefault();
    }
};

}  // namespace Game::Environment::Effector
