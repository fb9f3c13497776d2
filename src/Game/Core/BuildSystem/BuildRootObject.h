#pragma once
// A part that founds and carries a build matrix: a part with a carcass of connection dots.
//
// While a placement is in progress (`ConstructController::OnControllerState`) an enabled root shows a
// marker (a pooled copy of `VisualDotPrefab`) on each of its dots that accepts the placed kind, lies
// within 30 units of the placement camera, has a free cell and where the placed kind would stand. The
// root being placed shows none; markers are placed once per placement and cleared when it ends or the
// root is disabled. A marker carrying a part component hangs on this root (`Parent`, `MatrixId`).
//
// A dot's cell is the root's first cell plus its `MatrixLocalDelta`, truncated toward zero; it is free
// when no live part holds it (outside the grid counts as free). A dot's world position is the carcass
// transform's position plus `WorldLocalDelta` turned and scaled by the root's transform.
#include <memory>
#include <vector>

#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConnectionDot.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::BuildSystem {

class BuildMatrix;
class PlacingData;

class BuildRootObject : public BuildObjectComponent {
public:
    using CarcassDot = SciptableObjects::Buildings::CarcassDot;

    Engine::Transform* CarcassTransform() const;

    void SetActiveConnectionDots(std::shared_ptr<PlacingData> data);
    void SpawnDot(const Engine::Vector3& position);
    void ClearDots();
    std::vector<CarcassDot> GetPoint(Game::BuildSystem::BuildType type) const;
    // Per part within two cells sideways at this root's level: the part when it is a root, else none.
    std::vector<Engine::Ref<BuildRootObject>> GetRoots(const Engine::Vector3& size) const;

    Engine::Vector3 DotWorldPosition(const CarcassDot& dot) const;
    Engine::Vector3Int DotCell(const CarcassDot& dot, const BuildMatrix& matrix) const;
    // True when no live part holds the dot's cell.
    bool IsDotFree(const CarcassDot& dot, const BuildMatrix& matrix) const;

    void OnEnable() override;
    void OnDisable() override;

    // scene data
    std::shared_ptr<SciptableObjects::Buildings::CarcassData> CarcassAsset;
    std::vector<ConnectionDot> DotsData;
    Engine::Ref<Engine::Transform> _carcassTransform;
    Engine::Ref<Engine::SceneObject> VisualDotPrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> VisualDots;

private:
    Engine::EventToken stateToken_{};
};

ENGINE_TYPE(BuildRootObject, "Game.BuildSystem.BuildRootObject").Base<BuildObjectComponent>();

}  // namespace Game::BuildSystem
