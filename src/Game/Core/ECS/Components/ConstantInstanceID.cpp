/*
 * Takes an id for the component from its object's instance id and can later tell whether the two
 * still match.
 */
#include "Game/Core/ECS/Components/ConstantInstanceID.h"

#include "Game/Core/ECS/Components/InstanceHandlerId.h"
#include "engine/core/Scene.h"

namespace Game::Core::Development::Components {

bool ConstantInstanceID::IsOverwritten() const {
    // Compared in 64 bits, so an oversized instance id cannot match by truncation.
    return Owner() && static_cast<std::int64_t>(HandlerId()) == Owner()->GetInstanceID();
}

void ConstantInstanceID::Initialize() {
    Engine::SceneObject* object = Owner();
    Engine::Scene* scene = object ? object->GetScene() : nullptr;
    if (!scene || scene->Name().empty() || HandlerId() != 0) return;
    const auto id = InstanceHandlerId(*object, "[ConstantInstanceID]");
    if (!id) return;
    // Reached only with an id that fits, so id and scene name change together.
    SetHandlerId(*id);
    SetScene(scene->Name());
}

}  // namespace Game::Core::Development::Components
