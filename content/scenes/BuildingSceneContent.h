#pragma once
// The game scene's construction parts: the navigation-mesh pieces ("DynamicNavMesh/Foundation",
// "DynamicNavMesh/Floor", "DynamicNavMesh/Stairs"), the connection marker template
// ("Building/ConnectionMarker"), the foundation carcass ("FoundationCarcass": foundations two cells
// apart, walls of two cells on the odd cells one level up, a floor three levels up) and a small house
// copied from the build hub's part templates and joined through the scene's `MatrixManager` on the
// scene's first frame: a root foundation, a second foundation, four walls and a floor, each placed
// with its navigation piece where its kind has one. A slot that holds matrices keeps its own: the
// house is built only while the slot has none stored.
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassData.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class BuildingSceneContent {
public:
    static constexpr const char* MarkerTemplate = "Building/ConnectionMarker";

    // A part on its own object: the entity, the part component, its bulk and its colliders off until placed.
    template <class P = Game::BuildSystem::BuildObjectComponent>
    static P* NewPart(const std::string& name, Game::BuildSystem::BuildType type, int height,
                      const Engine::Vector3& position, const Engine::Quaternion& rotation) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPositionAndRotation(position, rotation);
        auto* part = object->AddComponent<P>();
        part->BuildType = type;
        part->Size = {0, height, 0};
        object->AddComponent<Engine::BoxCollider>();
        part->InitColliders();
        object->AddComponent<Patterns::ECS::GameEntity>();
        return part;
    }

    static void RegisterTemplates(Engine::Templates& templates);
    static std::shared_ptr<SciptableObjects::Buildings::CarcassData> FoundationCarcass();
    static void BuildGameScene(const GameSceneContext& scene);
    // "  buildings: matrices M, parts P\n" while the game scene's matrix manager exists, else "".
    static std::string Summary();
};

}  // namespace Content::Scenes
