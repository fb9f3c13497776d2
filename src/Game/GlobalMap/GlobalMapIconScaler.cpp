/*
 * Resizes an icon whenever the map camera reports a new height share.
 */
#include "Game/GlobalMap/GlobalMapIconScaler.h"

#include "Game/GlobalMap/MapLookController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void GlobalMapIconScaler::OnEnable() {
    heightToken_ = MapLookController::OnHeightChange().Add(this, &GlobalMapIconScaler::OnChange);
}

void GlobalMapIconScaler::OnDisable() { MapLookController::OnHeightChange().Remove(heightToken_); }

void GlobalMapIconScaler::OnChange(float share) {
    // The share must be stored before Value() is read below. The result replaces the local scale
    // on all three axes, so proportions set in the scene are not kept.
    Scale.SetPercents(share);
    GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f) * Scale.Value());
}

ENGINE_TYPE(GlobalMapIconScaler, "Game.GlobalMap.GlobalMapIconScaler").Base<Engine::Component>();

}  // namespace Game::GlobalMap
