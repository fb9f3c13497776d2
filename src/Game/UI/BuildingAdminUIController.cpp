/*
 * Passes the two buttons on to the construct controller and shows the construction's name.
 */
#include "Game/UI/BuildingAdminUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(BuildingAdminUIController, "Game.UI.BuildingAdminUIController")
    .Base<Architecture::Core::View::UIController>();

namespace {
// Null when there is no build hub. It is asked again at each press, so no pointer is kept between
// presses, and a press without a controller does nothing.
Game::BuildSystem::ConstructController* Placement() {
    auto* hub = Game::BuildSystem::BuildController::Instance();
    return hub ? hub->ConstructController() : nullptr;
}
}  // namespace

void BuildingAdminUIController::SetCurrentConstructionName(const std::string& name) {
    // Stored first, so the getter returns the name even without a label.
    _currentConstructionName = name;
    if (auto* text = currentObjectID.Get()) text->SetText(name);
}

void BuildingAdminUIController::Accept() {
    if (auto* placement = Placement()) placement->Accept();
}

void BuildingAdminUIController::Cansel() {
    if (auto* placement = Placement()) placement->Cancel();
}

}  // namespace Game::UI
