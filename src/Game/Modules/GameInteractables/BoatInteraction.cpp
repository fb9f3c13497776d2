/*
 * Binds the option to the boat on its own object and, when used, lifts the player onto the deck
 * and starts loading the map scene. Only the lift depends on a player controller: the tip and the
 * load go ahead without one.
 */
#include "Game/Modules/GameInteractables/BoatInteraction.h"

#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

void BoatInteraction::OnCreate() {
    InteractionObject::OnCreate();
    if (auto* boat = GetComponent<BoatComponent>()) Initialize(boat);
}

void BoatInteraction::Use() {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* controller = player ? player->HumanoidController.Get() : nullptr;
    if (controller) {
        const BoatComponent* boat = Entity();
        const Engine::BoxCollider* hull = boat ? boat->_boxCollider.Get() : nullptr;
        // Without a boat or hull collider the lift is zero and the player lands at this object's
        // own position. A hull size of 2 in y puts the player 2 along the object's up axis, which
        // tilts with it.
        const float height = hull ? hull->Size().y : 0.0f;
        Engine::Transform& deck = GetTransform();
        controller->GetTransform().SetPosition(deck.Position() + deck.Up() * height);
    }
    Game::Tips::TipsManager::Instance()->AddTip(MoveTip, 3.0f, 0);
    _loading = Engine::StartRoutine(this, Packages::SceneLoader::SceneLoaderExtension::LoadingAsync(MapScene, [] {
                                        // The screen manager is looked up when the callback runs,
                                        // not when loading starts, and a null manager leaves the
                                        // screen unchanged.
                                        if (auto* screens = Game::UI::GameUIManager::Instance())
                                            screens->SetActiveController<Game::GlobalMap::GlobalMapUIController>();
                                    }));
}

ENGINE_TYPE(BoatInteraction, "Game.Interaction.GameInteractables.BoatInteraction")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Interaction::GameInteractables
