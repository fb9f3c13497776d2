/*
 * Turns the boat events heard while enabled into one current boat and one marker target. The two
 * can differ: when a second boat is switched on, the marker moves to it while the first stays
 * current.
 */
#include "Game/GlobalMap/BoatManager.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void BoatManager::OnCreate() {
    SingletonMono::OnCreate();
    if (auto* marker = _PointerRoot.Get()) marker->Owner()->SetActive(true);
    SetActive(nullptr, false);
}

void BoatManager::OnEnable() { setActiveToken_ = BoatComponent::OnSetActive().Add(this, &BoatManager::SetActive); }

void BoatManager::OnDisable() { BoatComponent::OnSetActive().Remove(setActiveToken_); }

void BoatManager::SetActive(BoatComponent* boat, bool state) {
    if (!state) {
        // The comparison keeps another boat's switch-off from clearing the current one.
        if (boat && _boatController.Get() == boat) _boatController = nullptr;
        return;
    }
    if (!boat) return;
    if (!_boatController) _boatController = boat;
    if (auto* marker = _PointerRoot.Get()) {
        marker->Owner()->SetActive(true);
        marker->SetTargetTransform(&boat->GetTransform());
    }
}

ENGINE_TYPE(BoatManager, "Game.GlobalMap.BoatManager");

}  // namespace Game::GlobalMap
