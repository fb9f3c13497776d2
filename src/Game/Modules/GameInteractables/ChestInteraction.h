#pragma once
// The option that opens a chest ("Chest" unless the template names it otherwise): using it, after a
// 0.25 s hold, makes its chest the active one (ChestModule::SetActiveChest). It is always active;
// setting IsActive switches the component. Created on an object with a ChestModule, it binds itself
// to that module. Used while bound to no chest: the error "[ChestInteractable]:: Use ::Entity Null!".
#include <string>

#include "Game/Core/Interaction/InteractionObject.h"

namespace Game::Interaction::GameInteractables {

class ChestModule;

class ChestInteraction : public Game::Interaction::InteractionObject<ChestModule> {
public:
    std::string _menuName = "Chest";  // scene data

    std::string MenuName() override { return _menuName; }
    bool IsActive() override { return true; }
    void SetIsActive(bool value) override { SetEnabled(value); }
    float InteractTime() override { return 0.25f; }
    void Use() override;

    void OnCreate() override;
};

}  // namespace Game::Interaction::GameInteractables
