/*
 * Lays out how parts attach to a foundation, registers the navigation and marker templates, and
 * gives the game scene a small sample house. BuildGameScene registers the templates and creates
 * the house object straight away, while the parts themselves are spawned later, in that object's
 * OnStart, which looks up the matrix manager and checks for a template registry. OnStart spawns a
 * root foundation, then walks the dots of the root's carcass and joins one part to the root for
 * each dot it has a template for. Summary counts what the matrix manager holds.
 */
#include "BuildingSceneContent.h"

#include <set>

#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"

namespace Content::Scenes {

using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixManager;
using Game::BuildSystem::MatrixPivot;
using SciptableObjects::Buildings::CarcassData;
using SciptableObjects::Buildings::CarcassDot;

namespace {

// World units: a cell is 2 units wide; a storey (3 cells) is 4 units high.
CarcassDot Dot(const char* name, BuildType type, Engine::Vector3 world, float turn, Engine::Vector3 cells) {
    // The world and matrix offsets describe the same step in two units, and nothing derives one
    // from the other, so a change to one needs the matching change to the other. For instance 4
    // units sideways are 2 cells, and the floor at 4.5 units, one storey above the walls' 0.5
    // base, is 3 cells up.
    CarcassDot dot;
    dot.Name = name;
    dot.BuildType = type;
    dot.WorldLocalDelta = world;
    dot.WorldLocalRotation = Engine::Quaternion::Euler(0.0f, turn, 0.0f);
    dot.MatrixLocalDelta = cells;
    return dot;
}

// The build hub's part templates (BuildHubSceneContent), listed with the prefabs: a saved part is
// respawned from the template its name gives.
constexpr const char* kFoundation = "CaneFoundation";
constexpr const char* kWall = "CaneWall";
constexpr const char* kFloor = "CaneFloor";

// Spawns a part through the pool and returns its component of type P. The result is null when the
// template is not registered, the pool gives no object, or the copy has no P, so callers check it
// before use.
template <class P = BuildObjectComponent>
P* NewPart(const char* templateName, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    // Templates must be current here; OnStart makes sure of that before its first call.
    auto& templates = Engine::Templates::Current();
    if (!templates.Has(templateName)) return nullptr;
    Engine::SceneObject* copy =
        Patterns::Pool::SmartPool::Instance()->Spawn(templates.Get(templateName), position, rotation);
    return copy ? copy->GetComponent<P>() : nullptr;
}

// Builds the sample house on its first frame from the part templates, joined through the scene's
// matrix manager. A slot that holds matrices has its buildings already (they are loaded from it when
// the player starts): the house is not built a second time.
class SampleHouse : public Engine::Component {
public:
    void OnStart() override {
        auto* manager = MatrixManager::Instance();
        if (!manager || !Engine::Templates::HasCurrent()) return;
        // Without a database the test fails and the house is built, just as with an empty matrix
        // table.
        if (auto db = Game::DataBase::DataBaseManager::GameDataBase(); db && !db->Table<MatrixPivot>()->empty()) {
            Engine::Debug::Log("[SampleHouse] The slot holds its buildings: the sample house is not built again", this);
            return;
        }
        auto* root = NewPart<BuildRootObject>(kFoundation, site, facing);
        if (!root) return;
        // The root enters the matrix manager with no parent and no dot. It has to come before the
        // loop, where the other parts name it as their parent. Each part is joined first and
        // placed second.
        manager->NewElement(nullptr, root, nullptr);
        root->Place(false, true);
        for (const CarcassDot& dot : root->CarcassAsset->Dots) {
            // The name is tested before the type, so that one foundation dot is picked and other
            // foundation dots fall through to null. With the layout of FoundationCarcass this
            // gives one more foundation, four walls and a floor, seven parts with the root.
            const char* kind = dot.Name == std::string("FoundationRight") ? kFoundation
                               : dot.BuildType == BuildType::Wall         ? kWall
                               : dot.BuildType == BuildType::Floor        ? kFloor
                                                                          : nullptr;
            if (!kind) continue;
            // The dot's offset is relative to the root, so it is turned by the house's facing
            // before the site is added. With the site at (12, 0, -8) and no turn, the WallRight
            // offset (2, 0.5, 0) lands at (14, 0.5, -8).
            auto* part = NewPart(kind, site + facing * dot.WorldLocalDelta, facing * dot.WorldLocalRotation);
            if (!part) continue;
            // The loop binds by reference, so this address points into the carcass's own list and
            // not at a loop copy that dies with the iteration.
            manager->NewElement(root, part, &dot);
            part->Place(false, true);
        }
    }

    // Centre of the root foundation in world units; it has no default here, so the creator sets it
    // before the first frame.
    Engine::Vector3 site;
    Engine::Quaternion facing = Engine::Quaternion::Identity();
};

}  // namespace

// The carcass is built on the first call and shared from then on: every caller gets the same
// object, so a change made through the pointer shows everywhere.
std::shared_ptr<CarcassData> BuildingSceneContent::FoundationCarcass() {
    static const std::shared_ptr<CarcassData> carcass = [] {
        auto data = std::make_shared<CarcassData>("FoundationCarcass");
        // Foundations sit on even cells and walls on the odd cell between them, so neighbours
        // agree on their common edge. The right wall of a foundation at cell 0 is at cell 1, and
        // the left wall of the foundation at cell 2 is at 2 - 1 = 1 as well.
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
        // The navigation pieces are registered as empty objects. A template already registered
        // under the key is kept, which also makes repeated calls harmless to it.
        if (!templates.Has(key)) templates.Register(key, [](Engine::SceneObject&) {});
    }
    if (!templates.Has(MarkerTemplate))
        templates.Register(MarkerTemplate, [](Engine::SceneObject& marker) {
            marker.AddComponent<BuildObjectComponent>();
            marker.AddComponent<Engine::BoxCollider>();
        });
}

void BuildingSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    if (!Engine::Templates::HasCurrent()) return;
    RegisterTemplates(Engine::Templates::Current());
    auto* house = Engine::SceneObject::Create("SampleHouse")->AddComponent<SampleHouse>();
    // Setting the site after AddComponent is in time, because OnStart reads it on the first frame.
    house->site = {12.0f, 0.0f, -8.0f};
}

std::string BuildingSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* manager = MatrixManager::Instance();
    if (!manager) return {};
    // A part can be reported at several cells, so the pointers go through a set and each part
    // counts once; empty cells are skipped.
    std::set<BuildObjectComponent*> parts;
    for (const auto& matrix : manager->MatrixList())
        matrix->ForEachElement([&parts](const Game::BuildSystem::BuildMatrix::Part& part, const Engine::Vector3Int&) {
            if (part) parts.insert(part.Get());
        });
    return "  buildings: matrices " + std::to_string(manager->MatrixList().size()) + ", parts " +
           std::to_string(parts.size()) + "\n";
}

}  // namespace Content::Scenes
