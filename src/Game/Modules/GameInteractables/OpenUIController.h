#pragma once
// The option "Open" (0.25 s hold) that opens a named screen: UIControllerType names a screen
// controller class (its full or short registered name). Use runs Action():
// - the name must be a class registered as a screen controller; any other name (none, or a class of
//   another kind) logs the exception "Null reference" and opens nothing;
// - the screen of that exact class below the game-screen root, else the exception "No Controller";
// - its parent becomes the root's active screen, then the screen becomes its parent's active panel.
// Active while its object is.
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"

namespace Game::Interaction::GameInteractables {

class OpenUIController : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    std::string UIControllerType;  // scene data

    std::string MenuName() override { return "Open"; }
    float InteractTime() override { return 0.25f; }
    void Use() override { Action(); }
    void Action();
};

}  // namespace Game::Interaction::GameInteractables
