#pragma once
// The map scene's knowledge of the boat the player is on (a placed scene singleton).
//
// - `BoatController()`: the current boat, or none (a handle: a destroyed boat reads as none).
// - `SetActive(boat, true)`: the boat becomes current only while none is; the map marker (when set)
//   is shown and follows this boat in any case. `SetActive(boat, false)`: forgets the boat only when
//   it is the current one.
// - Creation: the singleton set-up, the marker shown, then `SetActive(none, false)`. While enabled it
//   hears `BoatComponent::OnSetActive`.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap {

class BoatManager : public Patterns::Portable::Singletons::SingletonMono<BoatManager> {
public:
    using BoatComponent = Game::Interaction::GameInteractables::BoatComponent;

    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _PointerRoot;

    BoatComponent* BoatController() const { return _boatController.Get(); }
    void SetActive(BoatComponent* boat, bool state);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<BoatComponent> _boatController;
    Engine::EventToken setActiveToken_;
};

}  // namespace Game::GlobalMap
