/*
 * Holds the state of one placement and picks where its part would snap. The three constructors
 * with a source delegate to the plain one and then set their own source, so a new placement has at
 * most one. UpdateConnections searches the given parts and leaves a root and a dot, which
 * IsConnected reads; SetBuildState shows the outcome on the ghost through the controller's
 * effector.
 */
#include "Game/Core/BuildSystem/PlacingData.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Environment/Effector/MaterialSwapEffector.h"

namespace Game::BuildSystem {

PlacingData::PlacingData(ConstructController* controller, Engine::Transform* raycastRoot,
                         BuildObjectComponent* buildObject)
    : Controller(controller), RaycastRoot(raycastRoot), BuildObject(buildObject) {}

PlacingData::PlacingData(ConstructController* controller, Engine::Transform* raycastRoot,
                         BuildObjectComponent* buildObject, Game::Inventory::ItemRecordPtr itemRecord)
    : PlacingData(controller, raycastRoot, buildObject) {
    ItemRecord = std::move(itemRecord);
}

PlacingData::PlacingData(ConstructController* controller, Engine::Transform* raycastRoot,
                         BuildObjectComponent* buildObject, Game::Modules::Pickupable::ReplaceModule* replaceModule)
    : PlacingData(controller, raycastRoot, buildObject) {
    ReplaceModule = replaceModule;
}

PlacingData::PlacingData(ConstructController* controller, Engine::Transform* raycastRoot,
                         BuildObjectComponent* buildObject, CraftPivotPtr craftPivot)
    : PlacingData(controller, raycastRoot, buildObject) {
    CraftPivot = std::move(craftPivot);
}

// Both halves are needed: the search clears the root but may leave an older dot behind, so the dot
// alone would report a connection that is gone.
bool PlacingData::IsConnected() const { return ConnectionRoot && ConnectionDot.has_value(); }

// Casting a null part yields null, so a placement without a part answers false.
bool PlacingData::CanBeRoot() const { return dynamic_cast<BuildRootObject*>(BuildObject.Get()) != nullptr; }

// A placement that has just a ReplaceModule as its source answers false here, even with its part
// and camera set.
bool PlacingData::IsActive() const { return BuildObject && RaycastRoot && (ItemRecord || CraftPivot); }

void PlacingData::SetBuildState(Game::BuildSystem::BuildState value) {
    if (value == buildState_) return;
    // Stored before the effector is looked up, so the state is kept even when there is no
    // controller or effector to show it.
    buildState_ = value;
    ConstructController* controller = Controller.Get();
    auto* effector = controller ? controller->BuildEffector.Get() : nullptr;
    if (!effector) return;
    if (value == BuildState::Builded)
        effector->SetActive(false);
    else
        effector->SetColor(value == BuildState::Error ? ErrorTint : ActiveTint);
}

void PlacingData::UpdateConnections(const std::vector<BuildObjectComponent*>& parts, const Engine::Vector3& point) {
    // Cleared before the ghost is checked, so a placement without a part ends up unconnected.
    ConnectionRoot = nullptr;
    float best = std::numeric_limits<float>::infinity();
    BuildObjectComponent* ghost = BuildObject.Get();
    if (!ghost) return;
    // Many candidates hang on one root; its answer is the same each time, and a tie keeps the first.
    std::vector<const BuildRootObject*> asked;
    for (BuildObjectComponent* part : parts) {
        if (!Engine::Exists(part) || part->MatrixId() == 0) continue;
        // A root part stands for itself; any other part leads to its root through Parent.
        auto* root = dynamic_cast<BuildRootObject*>(part);
        if (!root) root = part->Parent.Get();
        if (!root || !root->CarcassAsset) continue;
        if (std::find(asked.begin(), asked.end(), root) != asked.end()) continue;
        // Noted before the question, so a root that has no dot to offer is not asked again either.
        asked.push_back(root);
        const auto dot = root->CarcassAsset->GetNearestAvailableDot(*root, point, ghost->BuildType);
        if (!dot) continue;
        // Squared lengths sort the same as lengths and need no square root: dots 3 and 2 units
        // away give 9 and 4, so the second replaces the first, and a later 4 is not below 4 and
        // changes nothing.
        const float d = (point - root->DotWorldPosition(*dot)).SqrMagnitude();
        if (d < best) {
            ConnectionRoot = root;
            ConnectionDot = dot;
            best = d;
        }
    }
}

}  // namespace Game::BuildSystem
