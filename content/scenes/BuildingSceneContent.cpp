#include "BuildingSceneContent.h"

#include <set>
#include <utility>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace Content::Scenes {

using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixManager;
using SciptableObjects::Buildings::CarcassData;
using SciptableObjects::Buildings::CarcassDot;

namespace {

// World units: a cell is 2 units wide; a storey (3 cells) is 4 units high.
CarcassDot Dot(const char* name, BuildType type, Engine::Vector3 world, float turn, Engine::Vector3 cells) {
    CarcassDot dot;
    dot.Name = name;
    dot.BuildType = type;
    dot.WorldLocalDelta = world;
    dot.WorldLocalRotation = Engine::Quaternion::Euler(0.0f, turn, 0.0f);
    dot.MatrixLocalDelta = cells;
    return dot;
}

// Joins the sample house on its first frame, once the parts' entities are bound.
class SampleHouse : public Engine::Component {
public:
    void OnStart() override {
        auto* manager = MatrixManager::Instance();
        if (!manager || !root) return;
        manager->NewElement(nullptr, root.Get(), nullptr);
        root->Place(false, true);
        for (auto& [part, dot] : joins) {
            if (!part) continue;
            manager->NewElement(root.Get(), part.Get(), &dot);
            part->Place(false, true);
        }
    }

    Engine::Ref<BuildRootObject> root;
    std::vector<std::pair<Engine::Ref<BuildObjectComponent>, CarcassDot>> joins;
};

}  // namespace

std::shared_ptr<CarcassData> BuildingSceneContent::FoundationCarcass() {
    static const std::shared_ptr<CarcassData> carcass = [] {
        auto data = std::make_shared<CarcassData>("FoundationCarcass");
        data->Dots = {
            Dot("FoundationRight", BuildType::Foundation, {4, 0, 0}, 0, {2, 0, 0}),
            Dot("FoundationLeft", BuildType::Foundation, {-4, 0, 0}, 0, {-2, 0, 0}),
            Dot("FoundationFront", BuildType::Foundation, {0, 0, 4}, 0, {0, 0, 2}),
            Dot("FoundationBack", BuildType::Foundation, {0, 0, -4}, 0, {0, 0, -2}),
            Dot("WallRight", BuildType::Wall, {2, 0.5f, 0}, 90, {1, 1, 0}),
            Dot("WallLeft", BuildType::Wall, {-2, 0.5f, 0}, 90, {-1, 1, 0}),
            Dot("WallFront", BuildType::Wall, {0, 0.5f, 2}, 0, {0, 1, 1}),
            Dot("WallBack", BuildType::Wall, {0, 0.5f, -2}, 0, {0, 1, -1}),
            Dot("Floor", BuildType::Floor, {0, 4.5f, 0}, 0, {0, 3, 0}),
        };
        return data;
    }();
    return carcass;
}

void BuildingSceneContent::RegisterTemplates(Engine::Templates& templates) {
    for (const char* kind : {"Foundation", "Floor", "Stairs"}) {
        const std::string key = std::string("DynamicNavMesh/") + kind;
        if (!templates.Has(key)) templates.Register(key, [](Engine::SceneObject&) {});
    }
    if (!templates.Has(MarkerTemplate))
        templates.Register(MarkerTemplate, [](Engine::SceneObject& marker) {
            marker.AddComponent<BuildObjectComponent>();
            marker.AddComponent<Engine::BoxCollider>();
        });
}

void BuildingSceneContent::BuildGameScene() {
    if (!Engine::Templates::HasCurrent()) return;
    auto& templates = Engine::Templates::Current();
    RegisterTemplates(templates);
    const auto carcass = FoundationCarcass();
    const Engine::Vector3 site(12.0f, 0.0f, -8.0f);
    const Engine::Quaternion facing = Engine::Quaternion::Identity();

    auto* root = BuildingSceneContent::NewPart<BuildRootObject>("Foundation", BuildType::Foundation, 1, site, facing);
    root->CarcassAsset = carcass;
    root->VisualDotPrefab = templates.Get(MarkerTemplate);
    auto* house = Engine::SceneObject::Create("SampleHouse")->AddComponent<SampleHouse>();
    house->root = root;
    for (const CarcassDot& dot : carcass->Dots) {
        const Engine::Vector3 at = site + dot.WorldLocalDelta;
        const Engine::Quaternion turn = facing * dot.WorldLocalRotation;
        BuildObjectComponent* part = nullptr;
        if (dot.Name == std::string("FoundationRight")) {
            auto* next =
                BuildingSceneContent::NewPart<BuildRootObject>("Foundation", BuildType::Foundation, 1, at, turn);
            next->CarcassAsset = carcass;
            next->VisualDotPrefab = root->VisualDotPrefab;
            part = next;
        } else if (dot.BuildType == BuildType::Wall) {
            part = BuildingSceneContent::NewPart("CaneWall", BuildType::Wall, 2, at, turn);
        } else if (dot.BuildType == BuildType::Floor) {
            part = BuildingSceneContent::NewPart("Floor", BuildType::Floor, 1, at, turn);
        }
        if (part) house->joins.emplace_back(part, dot);
    }
}

std::string BuildingSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* manager = MatrixManager::Instance();
    if (!manager) return {};
    std::set<BuildObjectComponent*> parts;
    for (const auto& matrix : manager->MatrixList())
        matrix->ForEachElement([&parts](const Game::BuildSystem::BuildMatrix::Part& part, const Engine::Vector3Int&) {
            if (part) parts.insert(part.Get());
        });
    return "  buildings: matrices " + std::to_string(manager->MatrixList().size()) + ", parts " +
           std::to_string(parts.size()) + "\n";
}

}  // namespace Content::Scenes
