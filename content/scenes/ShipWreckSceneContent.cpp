/*
 * Places the ship wreck events and two wreck spots on the global map and ties them to one wreck
 * manager. The templates are registered first, because each spot looks up its hull and debris as
 * soon as it is built. Each spot joins a map marker, a fixed id and a generator on one object, and
 * the generator refers to the other two. The summary finds the manager again by searching the
 * running scene objects.
 */
#include "ShipWreckSceneContent.h"

#include <utility>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/ShipWreck/FirstWreckEvent.h"
#include "Game/ShipWreck/OfflineWreckEvent.h"
#include "Game/ShipWreck/RegularWreckEvent.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/ShipWreck/WreckManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"

namespace Content::Scenes {

namespace {

using Engine::Vector3;
namespace Wreck = Game::ShipWreck;
namespace Components = Game::Core::Development::Components;

// Shared by the generator, the marker's size, the map collider and the arrival dots, so a change
// here moves all of them together.
constexpr float kRadius = 40.0f;
// The markers' map colliders float this high, as the islands' do.
constexpr float kMapColliderHeight = 1000.0f;

void BuildWreck(Engine::SceneObject& wreck) {
    wreck.AddComponent<Engine::BoxCollider>()->SetSize({6.0f, 3.0f, 12.0f});
    // The loot system makes it a container: the row's loot, an open option, and once emptied the
    // wreck goes (so a looted wreck is never saved again).
    wreck.AddComponent<Components::BalanceIdComponent>()->SetBalanceId(ShipWreckSceneContent::ChestBalance);
    wreck.AddComponent<Components::GameIdComponent>();
    wreck.AddComponent<Patterns::ECS::GameEntity>();
}

void BuildDebris(Engine::SceneObject& debris) {
    debris.AddComponent<Engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
}

// Gives null when no template store is current, so a spot can still be built without one.
Engine::SceneObject* Template(const char* name) {
    return Engine::Templates::HasCurrent() ? Engine::Templates::Current().Get(name) : nullptr;
}

// The id is passed in rather than generated, so a spot has the same id each time the scene is
// built. The two spots need different ones.
Wreck::ShipWreckGenerator* BuildSpot(Engine::SceneObject& parent, const char* name, const Vector3& place,
                                     std::int32_t id, const std::shared_ptr<Game::GlobalMap::TrackingList>& list) {
    Engine::SceneObject* spot = Engine::CreateChild(parent, name);
    spot->GetTransform().SetPosition(place);
    Engine::SceneObject* shape = Engine::CreateChild(*spot, "MapCollider");
    shape->SetLayer(Game::GlobalMap::MapManager::GlobalMapLayer);
    shape->GetTransform().SetLocalPosition({0.0f, kMapColliderHeight, 0.0f});
    // Size is the full width, so a radius of 40 gives a box 80 x 80, which covers the circle
    // around the spot.
    shape->AddComponent<Engine::BoxCollider>()->SetSize({2.0f * kRadius, 10.0f, 2.0f * kRadius});
    auto* marker = spot->AddComponent<Game::GlobalMap::IslandInfo>();
    marker->_trackingList = list;
    marker->Size = Vector3(kRadius, 0.0f, kRadius);
    marker->collider = shape;
    // The dots lie 10 beyond the radius, at 50 south and north of the centre. For the west spot at
    // z -300 that means z -350 and -250.
    const float off = kRadius + 10.0f;
    // The first element spells out the pair type, which fixes the type of the list; the second can
    // then use bare braces.
    for (const auto& [dotName, z] : {std::pair<const char*, float>{"ArrivalSouth", -off}, {"ArrivalNorth", off}}) {
        Engine::SceneObject* dot = Engine::CreateChild(*spot, dotName);
        dot->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        marker->arrivalDots.emplace_back(&dot->GetTransform());
    }
    auto* idModule = spot->AddComponent<Components::ConstantInstanceID>();
    idModule->SetHandlerId(id);
    auto* generator = spot->AddComponent<Wreck::ShipWreckGenerator>();
    generator->radius = kRadius;
    generator->IdModule = idModule;
    generator->info = marker;
    // If the template is not found, the entry stays in the list with a null object.
    Wreck::WreckData hull;
    hull.obj = Template(ShipWreckSceneContent::WreckTemplate);
    hull.count = 1.0f;
    hull.chance = 1.0f;
    Wreck::WreckData debris;
    debris.obj = Template(ShipWreckSceneContent::DebrisTemplate);
    debris.count = 3.5f;
    debris.chance = 0.5f;
    generator->data = {hull, debris};
    return generator;
}

}  // namespace

// Names that are already registered are skipped, so this can run each time the map scene is built,
// and a template registered earlier under the same name is kept.
void ShipWreckSceneContent::RegisterTemplates(Engine::Templates& templates) {
    if (!templates.Has(WreckTemplate)) templates.Register(WreckTemplate, BuildWreck);
    if (!templates.Has(DebrisTemplate)) templates.Register(DebrisTemplate, BuildDebris);
}

void ShipWreckSceneContent::BuildMapScene(Game::GlobalMap::GlobalMapPointers* pointers,
                                          const std::shared_ptr<Game::GlobalMap::TrackingList>& list) {
    // Has to come before the spots below, which fetch their templates while they are being built.
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());
    Engine::SceneObject* object = Engine::SceneObject::Create("WreckManager");
    // The events and generators first: the manager's creation hook binds and checks them.
    std::vector<Engine::Ref<Wreck::GameTimeEvent>> events{object->AddComponent<Wreck::FirstWreckEvent>(),
                                                          object->AddComponent<Wreck::OfflineWreckEvent>(),
                                                          object->AddComponent<Wreck::RegularWreckEvent>()};
    // A braced list is evaluated from left to right, so the west spot is built first and stays
    // first in the manager's list. Both markers share the same tracking list.
    std::vector<Engine::Ref<Wreck::ShipWreckGenerator>> generators{
        BuildSpot(*object, "WreckSpotWest", {-400.0f, 0.0f, -300.0f}, WestId, list),
        BuildSpot(*object, "WreckSpotEast", {900.0f, 0.0f, 500.0f}, EastId, list)};
    auto* manager = object->AddComponent<Wreck::WreckManager>();
    manager->PointersManager = pointers;
    manager->Awalible = std::move(generators);
    manager->AllEvents = std::move(events);
}

std::string ShipWreckSceneContent::Summary() {
    // Gives an empty text both without a running engine and when no wreck manager is found.
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* manager = Engine::Runtime::Current().FindObjectOfType<Wreck::WreckManager>();
    return manager ? "  wrecks: " + manager->Describe() + "\n" : std::string();
}

}  // namespace Content::Scenes
