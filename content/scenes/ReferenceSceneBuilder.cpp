/*
 * Places a fixed load into the running game scene in two phases. Inside a runtime batch, objects
 * are created and given their ids, names and components. Once the batch has closed, the steps that
 * need live modules follow: sources get their design records, chests are filled and the player is
 * equipped. `Placed` and a local list of source modules carry the objects from the first phase to
 * the second. The base is joined later still, by a component that waits for its own start. A slot
 * that already stores buildings skips the base, the chest contents and the kit.
 */
#include "ReferenceSceneBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "ContainersSceneContent.h"
#include "CreatureSceneContent.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/Environment/EnvironmentObject.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "BuildingSceneContent.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

namespace {

using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixManager;
using Game::DataBase::Classes::ItemRecord;
using SciptableObjects::Buildings::CarcassDot;
namespace Components = Game::Core::Development::Components;

// Decides how BuildEntities makes an entity: Tree and Rock share HitTarget, Source is set up by
// Source and later by BindSource, and Crate is copied from a template.
enum class Kind { Tree, Rock, Source, Crate };
struct EntityKind {
    // Doubles as a lookup key: HitTarget uses it as the balance id, BindSource compares it with
    // SourceName(), and for a crate it is the template key. Renaming an entry changes which design
    // data is found.
    const char* name;
    Kind kind;
};
// One in ten of each; the order repeats over the grid.
constexpr std::array<EntityKind, 10> kKinds = {{{"OakTree", Kind::Tree},
                                                {"OakTree", Kind::Tree},
                                                {"OakTree", Kind::Tree},
                                                {"Rock", Kind::Rock},
                                                {"Rock", Kind::Rock},
                                                {"BerryBush", Kind::Source},
                                                {"FiberPlant", Kind::Source},
                                                {"Twigs", Kind::Source},
                                                {"LooseStones", Kind::Source},
                                                {ContainersSceneContent::CrateTemplate, Kind::Crate}}};

// Columns and rows run from -17 to 16, so at 3 units apart the grid spans -51 to 48 on both axes.
// Its 1156 cells, less the 81 left free around the centre, give 1075 places for 1000 entities;
// keep that margin when changing either number.
constexpr float kSpacing = 3.0f;
constexpr int kGridSide = 34;
// The base grows from this corner in steps of 4, so its foundations stand at x 80 to 116 and z 0
// to 36, beyond the grid's last column at 48.
const Engine::Vector3 kBaseSite(80.0f, 0.0f, 0.0f);
const Engine::Quaternion kFacing = Engine::Quaternion::Identity();
// The row runs along x from -20 to 18, between the grid's edge at z -51 and the crabs at z -75.
const Engine::Vector3 kChestRow(-20.0f, 0.0f, -60.0f);
constexpr const char* kChestBalance = "IronChest";  // 30 slots
constexpr std::int32_t kStoneAxe = 13000008;
// Head, chest, hands, legs, shoes, backpack (4 more inventory slots).
constexpr std::array<std::int32_t, 6> kWear = {12000001, 12000002, 12000003, 12000004, 12000005, 12000006};
// Resources in full stacks for the chests, and one of each in the inventory's slots.
constexpr std::array<std::int32_t, 20> kResources = {
    11000001, 11000002, 11000003, 11000004, 11000005, 11000006, 11000007, 11000008, 11000009, 11000010,
    11000011, 11000012, 11000013, 11010001, 11010002, 11010003, 11010004, 11010005, 11010006, 11010007};

Engine::SceneObject* Entity(const char* name, const Engine::Vector3& position, std::int32_t id) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Components::GameIdComponent>()->SetHandlerId(id);
    return object;
}

// A tree or a rock: hit for its drops, dissolving when it falls.
void HitTarget(Engine::SceneObject& object) {
    object.AddComponent<Components::BalanceIdComponent>()->SetBalanceId(object.Name());
    object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), object.Name())});
    object.AddComponent<Game::Environment::Effector::DissolveEffector>()->Reset();
    object.AddComponent<Game::Environment::EnvironmentObject>();
    auto* capsule = object.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    // Raised by half its height, so the capsule stands on the object's origin instead of being
    // half sunk into the ground.
    capsule->SetCenter(Engine::Vector3(0.0f, 1.5f, 0.0f));
}

// Gathered by hand: its module takes the design record of its name once the entity is bound.
void Source(Engine::SceneObject& object) {
    object.AddComponent<Game::Environment::Effector::OutlineEffector>();
    object.AddComponent<Patterns::ECS::GameEntity>();
    object.AddComponent<Game::Drop::DropModule>();
    object.AddComponent<Game::Drop::DropInteraction>();
}

// Finds the record whose source name equals the object's name. A missing balance service and a
// missing record end in the same warning, and the module is then left without Initialize.
void BindSource(Game::Drop::DropModule& module) {
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    const std::string name = module.Owner()->Name();
    auto record =
        service ? service->GetRecord<Game::DataBase::Classes::SourceBalance, Game::DataBase::Classes::SourceBalance>(
                      [&name](const Game::DataBase::Classes::SourceBalance& s) { return s.SourceName() == name; })
                : nullptr;
    if (!record) {
        Engine::Debug::LogWarning("[ReferenceScene] No design record of the source " + name, &module);
        return;
    }
    module.Initialize(record);
}

// Returns null when the template is missing or the copy fails, so callers have to check. The given
// id replaces one that the template brought along.
Engine::SceneObject* FromTemplate(const char* key, const Engine::Vector3& position, std::int32_t id) {
    if (!Engine::Templates::HasCurrent() || !Engine::Templates::Current().Has(key)) {
        Engine::Debug::LogError(std::string("[ReferenceScene] No template ") + key);
        return nullptr;
    }
    Engine::SceneObject* object =
        Engine::Templates::Current().Instantiate(key, position, Engine::Quaternion::Identity());
    if (!object) return nullptr;
    // Some templates (the small chest) carry no id of their own: a placed copy gets one here.
    auto* gameId = object->GetComponent<Components::GameIdComponent>();
    if (!gameId) gameId = object->AddComponent<Components::GameIdComponent>();
    gameId->SetHandlerId(id);
    return object;
}

// Exact match by name among the foundation's dots, which suffices because the `on` side of each
// join is a foundation. An unknown name gives null, and OnStart hands that on to the matrix as it
// is.
const CarcassDot* DotNamed(const std::string& name) {
    for (const CarcassDot& dot : BuildingSceneContent::FoundationCarcass()->Dots)
        if (dot.Name == name) return &dot;
    return nullptr;
}

// Joins the base on its first frame, once the parts' entities are bound: the foundations row by row,
// then each foundation's wall, then its floor.
class ReferenceBase : public Engine::Component {
public:
    // One step of the assembly: `part` is attached to `on` at the foundation dot called `dot`.
    // `on` has to be the root or the part of an earlier join, because the joins run in list order.
    struct Join {
        Engine::Ref<BuildObjectComponent> on;
        Engine::Ref<BuildObjectComponent> part;
        std::string dot;
    };

    void OnStart() override {
        auto* manager = MatrixManager::Instance();
        if (!manager || !root) {
            Engine::Debug::LogError("[ReferenceScene] No matrix manager or root part for the base", this);
            return;
        }
        // The root enters with neither a neighbour nor a dot. It has to come before the loop,
        // since the first joins attach to it.
        manager->NewElement(nullptr, root.Get(), nullptr);
        root->Place(false, true);
        int refused = 0;
        for (const Join& join : joins) {
            // A join with an empty reference on either side is passed over and does not count as
            // refused.
            if (!join.on || !join.part) continue;
            // A refusal is only counted here and reported once after the loop; the part is still
            // placed and the later joins still run.
            if (!manager->NewElement(join.on.Get(), join.part.Get(), DotNamed(join.dot))) ++refused;
            join.part->Place(false, true);
        }
        if (refused > 0)
            Engine::Debug::LogError("[ReferenceScene] The matrix refused " + std::to_string(refused) + " parts", this);
    }

    Engine::Ref<BuildRootObject> root;
    // Filled by BuildBase while the batch is open, before OnStart reads it.
    std::vector<Join> joins;
};

// Named after the build hub's part templates: a saved part is respawned from the template its name gives.
void BuildBase(ReferenceSceneBuilder::Placed& placed) {
    constexpr int side = 10;  // 100 foundations, walls and floors
    const auto carcass = BuildingSceneContent::FoundationCarcass();
    // Null when the marker template is not there; the foundations are built all the same and take
    // the null as their dot prefab.
    Engine::SceneObject* marker =
        Engine::Templates::HasCurrent() && Engine::Templates::Current().Has(BuildingSceneContent::MarkerTemplate)
            ? Engine::Templates::Current().Get(BuildingSceneContent::MarkerTemplate)
            : nullptr;
    auto* base = Engine::SceneObject::Create("ReferenceBase")->AddComponent<ReferenceBase>();
    std::vector<BuildRootObject*> foundations;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            auto* foundation = BuildingSceneContent::NewPart<BuildRootObject>(
                "CaneFoundation", BuildType::Foundation, 1, kBaseSite + Engine::Vector3(4.0f * i, 0.0f, 4.0f * j),
                kFacing);
            foundation->CarcassAsset = carcass;
            foundation->VisualDotPrefab = marker;
            foundations.push_back(foundation);
            // The new foundation is already in the list, so size() - 2 is its neighbour in the
            // same row and size() - 1 - side is the first of the row before. For i = 3, j = 0 the
            // list holds 31 entries and the index is 31 - 1 - 10 = 20, which is foundation (2, 0).
            if (i == 0 && j == 0)
                base->root = foundation;
            else if (j > 0)
                base->joins.push_back({foundations[foundations.size() - 2], foundation, "FoundationFront"});
            else
                base->joins.push_back({foundations[foundations.size() - 1 - side], foundation, "FoundationRight"});
        }
    // Queued after the whole foundation grid, so the foundation under a wall has had its own join
    // first. The offset of 2 along z is half the 4-unit step, which puts the wall on the
    // foundation's edge.
    for (BuildRootObject* foundation : foundations) {
        const Engine::Vector3 at = foundation->GetTransform().Position();
        base->joins.push_back({foundation,
                               BuildingSceneContent::NewPart("CaneWall", BuildType::Wall, 2,
                                                             at + Engine::Vector3(0.0f, 0.5f, 2.0f), kFacing),
                               "WallFront"});
    }
    for (BuildRootObject* foundation : foundations) {
        const Engine::Vector3 at = foundation->GetTransform().Position();
        base->joins.push_back({foundation,
                               BuildingSceneContent::NewPart("CaneFloor", BuildType::Floor, 1,
                                                             at + Engine::Vector3(0.0f, 4.5f, 0.0f), kFacing),
                               "Floor"});
    }
    // The root has no join of its own and is added separately: 1 root, 99 foundations, 100 walls
    // and 100 floors make the 300 of BaseParts.
    placed.parts.emplace_back(base->root->Owner());
    for (const auto& join : base->joins) placed.parts.emplace_back(join.part->Owner());
}

void BuildEntities(ReferenceSceneBuilder::Placed& placed, std::vector<Engine::Ref<Game::Drop::DropModule>>& sources) {
    // `cell` walks the positions while `made` counts the objects that exist. Kind and id follow
    // `made`, so a skipped cell neither leaves a gap in the ids nor shifts the mix: the entity
    // made at count 13 gets id 800014 and is a rock, from entry 13 % 10 = 3.
    int made = 0;
    for (int cell = 0; cell < kGridSide * kGridSide && made < ReferenceSceneBuilder::WorldEntities; ++cell) {
        const Engine::Vector3 at(kSpacing * (cell % kGridSide - kGridSide / 2), 0.0f,
                                 kSpacing * (cell / kGridSide - kGridSide / 2));
        // Positions are multiples of 3, so the test drops -12 to 12 on both axes: nine columns by
        // nine rows, or 81 cells.
        if (std::abs(at.x) < 14.0f && std::abs(at.z) < 14.0f) continue;  // the game scene's own objects
        const EntityKind& kind = kKinds[made % kKinds.size()];
        const std::int32_t id = ReferenceSceneBuilder::FirstEntityId + made;
        Engine::SceneObject* object = nullptr;
        switch (kind.kind) {
            case Kind::Tree:
            case Kind::Rock:
                object = Entity(kind.name, at, id);
                HitTarget(*object);
                if (kind.kind == Kind::Tree) placed.trees.emplace_back(object);
                break;
            case Kind::Source:
                object = Entity(kind.name, at, id);
                Source(*object);
                sources.emplace_back(object->GetComponent<Game::Drop::DropModule>());
                break;
            case Kind::Crate: object = FromTemplate(kind.name, at, id); break;
        }
        if (!object) continue;
        placed.entities.emplace_back(object);
        ++made;
    }
    // Distance is measured from the world origin. Squared lengths give the same order as real
    // ones, and trees equally far away may come out in any order.
    std::sort(placed.trees.begin(), placed.trees.end(), [](const auto& a, const auto& b) {
        return a->GetTransform().Position().SqrMagnitude() < b->GetTransform().Position().SqrMagnitude();
    });
}

// Each row 8 m apart, clear of the grid (to 51 m out), the chests and the home ground's own creatures.
void BuildCreatures(ReferenceSceneBuilder::Placed& placed) {
    std::int32_t id = ReferenceSceneBuilder::FirstCreatureId;
    // The id advances even when a placement fails, so a creature's id depends on its place in the
    // sequence alone: rabbits from 806001, crabs from 806011, wolves from 806021.
    auto place = [&](const char* kind, const Engine::Vector3& at) {
        Engine::SceneObject* object = CreatureSceneContent::PlaceCreature(kind, id++, at);
        if (object) placed.creatures.emplace_back(object);
        return object;
    };
    for (int i = 0; i < 10; ++i) place("Rabbit", Engine::Vector3(-36.0f + 8.0f * i, 0.0f, 70.0f));
    for (int i = 0; i < 10; ++i) place("Crab", Engine::Vector3(-36.0f + 8.0f * i, 0.0f, -75.0f));
    // The pack ids start after the block reserved for creatures: 806001 + 30 = 806031 for the
    // first pack and 806032 for the second.
    const std::int32_t firstPackId = ReferenceSceneBuilder::FirstCreatureId + ReferenceSceneBuilder::Creatures;
    for (int pack = 0; pack < 2; ++pack) {
        const Engine::Vector3 den(pack == 0 ? -120.0f : 120.0f, 0.0f, 140.0f);
        std::vector<Engine::SceneObject*> wolves;
        for (int i = 0; i < 5; ++i) wolves.push_back(place("Wolf", den + Engine::Vector3(2.0f * i, 0.0f, i % 2)));
        CreatureSceneContent::PlacePack("ReferencePack" + std::to_string(pack + 1), firstPackId + pack, den, wolves);
    }
}

void BuildChests(ReferenceSceneBuilder::Placed& placed) {
    for (int i = 0; i < ReferenceSceneBuilder::Chests; ++i) {
        Engine::SceneObject* chest =
            FromTemplate(ContainersSceneContent::ChestTemplate, kChestRow + Engine::Vector3(2.0f * i, 0.0f, 0.0f),
                         ReferenceSceneBuilder::FirstChestId + i);
        // Every chest comes from the same template, so the first failure ends the row instead of
        // repeating the error for the rest. The list can then be shorter than Chests.
        if (!chest) return;
        chest->GetComponent<Components::BalanceIdComponent>()->SetBalanceId(kChestBalance);
        placed.chests.emplace_back(chest);
    }
}

// Adds the stack; what did not fit is named in the log.
void Put(Game::Inventory::ItemStorage& storage, std::int32_t item, std::int32_t count, const std::string& where) {
    // Add hands back the part of the stack that found no room, or null when everything fitted.
    if (auto left = storage.Add(ItemRecord::Builder::CreateRecord(item, count)))
        Engine::Debug::LogError("[ReferenceScene] " + std::to_string(left->Count()) + " of item " +
                                std::to_string(item) + " did not fit into " + where);
}

void FillChests(const ReferenceSceneBuilder::Placed& placed) {
    for (const auto& chest : placed.chests) {
        if (!chest) continue;
        auto* module = chest->GetComponent<Game::Interaction::GameInteractables::ChestModule>();
        const auto& storage = module ? module->Storage() : nullptr;
        if (!storage) {
            Engine::Debug::LogError("[ReferenceScene] No storage on the chest " + chest->Name());
            continue;
        }
        // The copy keeps the template's design capacity; an iron chest holds 30.
        if (storage->Limit() < ReferenceSceneBuilder::ChestStacks) storage->SetSize(ReferenceSceneBuilder::ChestStacks);
        // Thirty stacks are dealt from twenty resources, so stacks 20 to 29 repeat the first ten:
        // a full chest holds 60 of each of those and 30 of each of the others.
        for (int stack = 0; stack < ReferenceSceneBuilder::ChestStacks; ++stack)
            Put(*storage, kResources[stack % kResources.size()], 30, chest->Name());
    }
}

// The wear and the axe from the inventory onto the player, then one of a resource in every free slot.
void EquipAndFillInventory() {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto* equip = Game::Character::EquipSystem::EquipController::Instance();
    if (!inventory || !equip) {
        Engine::Debug::LogError("[ReferenceScene] No inventory or equipment controller");
        return;
    }
    std::vector<std::int32_t> worn(kWear.begin(), kWear.end());
    worn.push_back(kStoneAxe);
    // Each item is put into the inventory first, because TryEquip is given the record found there
    // by id.
    for (std::int32_t item : worn) {
        Put(*inventory, item, 1, "the inventory");
        equip->TryEquip(inventory->FilteredRecord([item](const ItemRecord& r) { return r.Id() == item; }));
    }
    // Comes after the wear, so that slots gained from the backpack can be filled too. The free
    // slot is checked again before each item; the loop ends with a full inventory or after the
    // twentieth resource, whichever comes first.
    for (std::size_t i = 0; inventory->HasEmptySlot() && i < kResources.size(); ++i)
        Put(*inventory, kResources[i], 1, "the inventory");
}

// A slot saved with buildings was played before: it keeps the base, the chests' stacks and the
// player's kit, which would be added a second time.
bool SlotKeepsTheLoad() {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    // Without a database the answer is false, just as for an empty table, and the whole load is
    // built.
    return db && !db->Table<Game::BuildSystem::MatrixPivot>()->empty();
}

}  // namespace

ReferenceSceneBuilder::Placed ReferenceSceneBuilder::Build() {
    // Read once, before anything is placed, so the answer describes the saved slot and not what
    // this call adds. The later steps all use this value.
    const bool kept = SlotKeepsTheLoad();
    if (kept)
        Engine::Debug::Log(
            "[ReferenceScene] The slot holds its buildings: the base, the chests' stacks and the kit are its own");
    Placed placed;
    std::vector<Engine::Ref<Game::Drop::DropModule>> sources;
    {
        // Every hook runs once the ids and design names are set.
        Engine::Runtime::Batch batch(Engine::Runtime::Current());
        // A centre at -0.5 and a height of 1 put the top at 0. The ground reaches 200 units each
        // way, which takes in the wolf dens at x -120 and 120, z 140.
        Engine::SceneObject* island = Engine::SceneObject::Create("ReferenceIsland");
        island->GetTransform().SetPosition(Engine::Vector3(0.0f, -0.5f, 0.0f));
        island->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(400.0f, 1.0f, 400.0f));
        island->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);
        BuildEntities(placed, sources);
        if (!kept) BuildBase(placed);
        BuildChests(placed);
        BuildCreatures(placed);
    }
    // Done for a kept slot as well, since the sources are created anew in both cases; only the
    // steps below the return depend on the slot.
    for (const auto& module : sources)
        if (module) BindSource(*module);
    if (kept) return placed;
    FillChests(placed);
    EquipAndFillInventory();
    return placed;
}

}  // namespace Content::Scenes
