#include "Game/Core/BuildSystem/PlacingData.h"

#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/ConstructController.h"

namespace Game::BuildSystem {

PlacingData::PlacingData(ConstructController* controller, Engine::Transform* raycastRoot,
                         BuildObjectComponent* buildObject)
    : Controller(controller), RaycastRoot(raycastRoot), BuildObject(buildObject) {}

bool PlacingData::IsConnected() const { return ConnectionRoot && ConnectionDot.has_value(); }

bool PlacingData::CanBeRoot() const { return dynamic_cast<BuildRootObject*>(BuildObject.Get()) != nullptr; }

}  // namespace Game::BuildSystem
