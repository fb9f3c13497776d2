#pragma once
// Small build grids for the matrix tests: parts on plain objects (an entity when asked) and a scene
// matrix manager.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/BuildSystem/BuildMatrix.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace BuildTests {

using Engine::Vector3Int;
using Game::BuildSystem::BuildMatrix;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixManager;

class MatrixGrid : public Testing::EngineFixture {
protected:
    MatrixGrid() { manager = Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>(); }

    template <class P = BuildObjectComponent>
    P* Part(BuildType type, int height = 1, bool entity = false, const std::string& name = "") {
        Engine::SceneObject* object =
            Engine::SceneObject::Create(name.empty() ? Game::BuildSystem::BuildTypeName(type) : name);
        auto* part = object->AddComponent<P>();
        part->BuildType = type;
        part->Size = {0, height, 0};
        if (entity) object->AddComponent<Patterns::ECS::GameEntity>();
        return part;
    }
    // A matrix of that size, listed by the manager.
    std::shared_ptr<BuildMatrix> Grid(const Vector3Int& size, std::int32_t id = 7) {
        auto matrix = std::make_shared<BuildMatrix>(id, size, Engine::Quaternion::Identity());
        manager->AddMatrix(matrix);
        return matrix;
    }
    // A part written into the grid with its height, as a member of the matrix.
    template <class P = BuildObjectComponent>
    P* Put(BuildMatrix& matrix, BuildType type, const Vector3Int& cell, int height = 1, bool entity = false) {
        P* part = Part<P>(type, height, entity);
        matrix.SetElement(cell, part);
        part->SetMatrixId(matrix.Id);
        return part;
    }

    MatrixManager* manager = nullptr;
};

}  // namespace BuildTests
