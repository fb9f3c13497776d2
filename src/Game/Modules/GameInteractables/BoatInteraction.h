#pragma once
// The boat's helm option ("Use", at once): puts the player's character controller on deck (the
// option's object + its up × the hull box's height), shows the tip "Tap the screen to move." for 3 s
// at priority 0, then waits (on its own object) until the scene "GlobalMap" is loaded and makes the
// map screen (`GlobalMapUIController`) the active top-level screen. Created on an object with a
// `BoatComponent`, it binds itself to that boat.
#include "Game/Core/Interaction/InteractionObject.h"
#include "engine/routines/Routine.h"

namespace Game::Interaction::GameInteractables {

class BoatComponent;

class BoatInteraction : public Game::Interaction::InteractionObject<BoatComponent> {
public:
    static constexpr const char* MapScene = "GlobalMap";
    static constexpr const char* MoveTip = "Tap the screen to move.";

    void Use() override;
    void OnCreate() override;

private:
    Engine::RoutineHandle _loading;
};

}  // namespace Game::Interaction::GameInteractables
