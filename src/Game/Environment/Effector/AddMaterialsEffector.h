#pragma once
// Adds extra material layers to renderers: its own copies of _addMaterials, each named like the
// material it copies followed by " [Instance]", appended after the renderers' own materials.
//
// - Initialize(): without target renderers set, the renderers of this object and its children.
//   InitializeRenderers() takes them in any case. Builders set _targetRenderers or call Initialize().
// - CreateInstances(): one copy per material of _addMaterials, in order (empty entries are left out,
//   with an error line).
// - ApplyInstances(): every live target renderer that shows none of the copies yet gets them after
//   its own materials. RevertToDefault(): every live target renderer loses the copies.
// - SetActive(state): the copies are made first when there are none; true applies, false reverts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "CommonCode/Patterns/Modularity/IInitializable.h"
#include "Game/Environment/Effector/IVisualEffector.h"

namespace Game::Environment::Effector {

class AddMaterialsEffector : public Engine::Component,
                             public IVisualEffector,
                             public Patterns::Modularity::IInitializable {
public:
    // Scene data.
    std::vector<Engine::Ref<Engine::Renderer>> _targetRenderers;
    std::vector<Engine::MaterialPtr> _addMaterials;
    // This effector's copies of _addMaterials.
    std::vector<Engine::MaterialPtr> _instancedMaterails;

    void Initialize() override;
    void InitializeRenderers();
    void CreateInstances();
    void ApplyInstances();
    void RevertToDefault();
    void SetActive(bool state) override;

private:
    bool IsCopy(const Engine::MaterialPtr& material) const;
};

}  // namespace Game::Environment::Effector
