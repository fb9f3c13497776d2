/*
 * Ties a fire's enabled state to its entry in the PointLightManager. The manager reads _light
 * during Register, so the light should be assigned before the fire is enabled.
 */
#include "Shaders/GameFire.h"

#include "Shaders/PointLightManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Shaders {

ENGINE_TYPE(GameFire, "Shaders.GameFire");

void GameFire::Reset() {
    _light = Owner()->GetComponent<Engine::Light>();
    if (!_light) _light = Owner()->GetComponentInChildren<Engine::Light>(true);
}

void GameFire::OnEnable() {
    PointLightManager* manager = PointLightManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning(
            "[GameFire] No PointLightManager in the scene: \"" + Owner()->Name() + "\" lights nothing", this);
        return;
    }
    manager->Register(this);
}

void GameFire::OnDisable() {
    // The manager may already be gone, in which case there is no list to leave.
    if (PointLightManager* manager = PointLightManager::Instance()) manager->UnRegister(this);
}

}  // namespace Shaders
