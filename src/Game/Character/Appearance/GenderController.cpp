/*
 * Chooses a gender and switches the mesh objects to match. The random choice, the chooser's event
 * and the first frame all go through SetActive, so _activeGender and the meshes change together.
 */
#include "Game/Character/Appearance/GenderController.h"

#include "Game/UI/GenderChooseUIContoller.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Appearance {

ENGINE_TYPE(GenderController, "Game.Character.Appearance.GenderController");

using Game::UI::GenderChooseUIContoller;

Gender GenderController::RandomGender() { return static_cast<Gender>(Engine::Random::Range(0, 2)); }

void GenderController::SetActive(Gender gender) {
    _activeGender = gender;
    // An empty reference is skipped but keeps its index. Female (1) turns mesh 0 off and mesh 1
    // on.
    for (std::size_t i = 0; i < _genderMeshes.size(); ++i)
        if (Engine::Transform* mesh = _genderMeshes[i].Get())
            mesh->Owner()->SetActive(static_cast<int>(i) == static_cast<int>(gender));
}

void GenderController::Swap() { SetActive(RandomGender()); }

void GenderController::OnEnable() {
    // The token doubles as the mark of listening and prevents a second subscription.
    if (UseGlobalGender && !listening_)
        listening_ = GenderChooseUIContoller::OnSetGender().Add(this, &GenderController::SetActive);
}

void GenderController::OnDisable() {
    GenderChooseUIContoller::OnSetGender().Remove(listening_);
    // Cleared so that the next OnEnable subscribes again.
    listening_ = {};
}

void GenderController::OnStart() {
    SetActive(RandomGender());
    if (UseGlobalGender) SetActive(GenderChooseUIContoller::CurrentGender());
}

}  // namespace Game::Character::Appearance
