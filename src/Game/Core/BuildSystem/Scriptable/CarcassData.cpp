/*
 * Picks the connection dot where a new part can attach to a root part, and refills the asset's
 * rotation steps. The dot search depends on the matrix that holds the root, since both the
 * free-cell and the stability test read it.
 */
#include "Game/Core/BuildSystem/Scriptable/CarcassData.h"

#include <limits>

#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"

namespace SciptableObjects::Buildings {

using Game::BuildSystem::BuildType;

std::vector<CarcassRotationStep> DefaultRotationSteps() {
    return std::vector<CarcassRotationStep>(5, CarcassRotationStep{"", BuildType::Foundation, {}});
}

std::optional<CarcassDot> CarcassData::GetNearestAvailableDot(Game::BuildSystem::BuildRootObject& root,
                                                              const Engine::Vector3& position, BuildType type) const {
    auto* manager = Game::BuildSystem::MatrixManager::Instance();
    auto matrix = manager ? manager->FindMatrixById(root.MatrixId()) : nullptr;
    if (!matrix) return std::nullopt;
    float best = std::numeric_limits<float>::infinity();
    const CarcassDot* chosen = nullptr;
    for (const CarcassDot& dot : Dots) {
        if (dot.BuildType != type) continue;
        const float d = (position - root.DotWorldPosition(dot)).SqrMagnitude();
        // The cheap distance test runs before the two matrix checks. With squared distances 4, 9,
        // 1, the second dot is skipped unchecked if the first qualified.
        if (!(d < best)) continue;
        if (!root.IsDotFree(dot, *matrix)) continue;
        if (!Game::BuildSystem::MatrixManager::IsStable(*matrix, type, root.DotCell(dot, *matrix))) continue;
        // Set only after every check has passed, so a near but blocked dot cannot hide a farther
        // usable one.
        best = d;
        chosen = &dot;
    }
    if (!chosen) return std::nullopt;
    return *chosen;
}

void CarcassData::InitRotationSteps() {
    // Without this the five default steps would stay in front of the nine added here.
    RotationSteps.clear();
    for (BuildType type : {BuildType::Null, BuildType::Foundation, BuildType::Floor, BuildType::Wall, BuildType::Stairs,
                           BuildType::Pole, BuildType::Roof, BuildType::FarmFence, BuildType::XmasBall})
        RotationSteps.push_back({Game::BuildSystem::BuildTypeName(type), type, {}});
}

}  // namespace SciptableObjects::Buildings
