/*
 * Builds doors, beds and signs, both as templates and as objects placed in the game scene, and
 * reports on them. The same build functions serve both uses, so a change to one alters the
 * template and the placed object alike. BuildGameScene also adds the sign system with its line
 * renderer and subscribes a sleep record to the event bus. That record lives in a file-level
 * pointer, which Summary reads together with the live signs and doors.
 */
#include "DoorBedSignSceneContent.h"

#include <memory>
#include <vector>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/GameConditions/TriggerCondition.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/DoorInteractable.h"
#include "Game/Modules/GameInteractables/SignComponent.h"
#include "Game/Modules/GameInteractables/SignSystem.h"
#include "Game/Modules/GameInteractables/SleepingPlaceInteraction.h"
#include "Game/Modules/GameInteractables/SleepingPlaceModule.h"
#include "Game/Modules/GameInteractables/TextInteraction.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using namespace Game::Interaction::GameInteractables;
namespace Components = Game::Core::Development::Components;

// The player (layer 0) and the creatures (layer 0 too) open doors.
constexpr std::int32_t kDoorLayers = 1 << 0;

// What the summary reports of the sleeps in this run.
struct SleepRecord {
    int count = 0;
    std::string last;
    // Only the latest message is kept, while the count covers every event received since the
    // record was made.
    void OnSleep(SleepingPlaceModule::SleepingEvent& e) {
        ++count;
        last = e.Message();
    }
};
// This pointer is therefore what keeps the subscription alive; dropping it would end the counting.
std::shared_ptr<SleepRecord> sleeps;  // the bus holds it weakly

// The options' colliders only give the interaction their reach: walking between the start's sources,
// the player passes through them.
void Reach(Engine::BoxCollider* box, const Engine::Vector3& size) {
    box->SetSize(size);
    box->SetIsTrigger(true);
}

// The trigger volume is a sibling of the leaf, not its child, so moving the leaf leaves the volume
// where it is. Raised by 1 and 2 high, the box reaches from the door's origin up to 2 when centred
// on its object.
void BuildDoor(Engine::SceneObject& door) {
    Engine::SceneObject* leaf = Engine::CreateChild(door, "Leaf");
    Engine::SceneObject* volume = Engine::CreateChild(door, "Trigger");
    volume->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* box = volume->AddComponent<Engine::BoxCollider>();
    box->SetSize({2.0f, 2.0f, 3.0f});
    box->SetIsTrigger(true);
    // The mask has one bit per layer: 1 << 0 is 1, which admits layer 0 alone.
    volume->AddComponent<Patterns::Portable::GameConditions::TriggerCondition>()->collisionLayer = kDoorLayers;
    auto* component = door.AddComponent<DoorInteractable>();
    component->root = &leaf->GetTransform();
}

// An id of 0 means no persistent id: the id component is then left off altogether. The template is
// built that way, while the placed bed passes BedId.
void BuildBed(Engine::SceneObject& bed, std::int32_t id) {
    bed.AddComponent<Game::Environment::Effector::OutlineEffector>();
    Reach(bed.AddComponent<Engine::BoxCollider>(), {1.0f, 0.4f, 2.0f});
    if (id != 0) bed.AddComponent<Components::GameIdComponent>()->SetHandlerId(id);
    bed.AddComponent<SleepingPlaceModule>();
    bed.AddComponent<SleepingPlaceInteraction>();
    bed.AddComponent<Patterns::ECS::GameEntity>();
}

// The text option points at both the label and the sign component, so these are created first and
// must stay on the same sign as the option.
void BuildSign(Engine::SceneObject& object, std::int32_t signId, const std::string& label) {
    object.AddComponent<Game::Environment::Effector::OutlineEffector>();
    Reach(object.AddComponent<Engine::BoxCollider>(), {0.3f, 1.5f, 0.3f});
    auto* sign = object.AddComponent<SignComponent>();
    sign->SignId = signId;
    auto* text = Engine::CreateChild(object, "Label")->AddComponent<Engine::Text>();
    text->SetText(label);
    auto* option = object.AddComponent<TextInteraction>();
    option->Text = text;
    option->Sign = sign;
    object.AddComponent<Patterns::ECS::GameEntity>();
}

// The object takes the template's name but is built directly, so signs can be placed without a
// current template set. The position is set before any component is added.
void PlaceSign(std::int32_t signId, const Engine::Vector3& at, const std::string& label) {
    Engine::SceneObject* object = Engine::SceneObject::Create(DoorBedSignSceneContent::SignTemplate);
    object->GetTransform().SetPosition(at);
    BuildSign(*object, signId, label);
}

// Two decimals per axis: (1, 0, -2.5) becomes "(1.00, 0.00, -2.50)".
std::string Point(const Engine::Vector3& p) {
    return "(" + Engine::Invariant::FormatFixed(p.x, 2) + ", " + Engine::Invariant::FormatFixed(p.y, 2) + ", " +
           Engine::Invariant::FormatFixed(p.z, 2) + ")";
}

}  // namespace

// Each name is registered only if still free, so a second call changes nothing. The lambdas fill
// in the extra arguments: a bed without an id, and a sign with id 0 and a stock label.
void DoorBedSignSceneContent::RegisterTemplates(Engine::Templates& templates) {
    if (!templates.Has(DoorTemplate)) templates.Register(DoorTemplate, [](Engine::SceneObject& o) { BuildDoor(o); });
    if (!templates.Has(BedTemplate)) templates.Register(BedTemplate, [](Engine::SceneObject& o) { BuildBed(o, 0); });
    if (!templates.Has(SignTemplate))
        templates.Register(SignTemplate, [](Engine::SceneObject& o) { BuildSign(o, 0, "Wooden Sign"); });
}

void DoorBedSignSceneContent::BuildGameScene(const GameSceneContext& scene) {
    auto* line = Engine::SceneObject::Create("SignLine")->AddComponent<Engine::LineRenderer>();
    line->SetSharedMaterial(std::make_shared<Engine::Material>(
        std::make_shared<Engine::Shader>("SignPath", std::vector<std::string>{"Main"}), "SignLine"));
    // The line starts switched off. Summary takes an enabled renderer as part of its test for a
    // shown path, so leaving it on would weaken that test.
    line->SetEnabled(false);
    // The system goes on the systems object, with its renderer set, before the runner collects;
    // keep this order so that it is present at that moment.
    scene.systems->AddComponent<SignSystem>()->_lineRenderer = line;
    scene.runner->Collect();
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());

    Engine::SceneObject* door = Engine::SceneObject::Create(DoorTemplate);
    door->GetTransform().SetPosition(DoorPosition);
    BuildDoor(*door);
    Engine::SceneObject* bed = Engine::SceneObject::Create(BedTemplate);
    bed->GetTransform().SetPosition(BedPosition);
    BuildBed(*bed, BedId);
    PlaceSign(1, FirstSignPosition, "Follow the signs to the north.");
    PlaceSign(2, SecondSignPosition, "The shore is near.");

    // A fresh record replaces the old one, so the count restarts at 0 with each build of the
    // scene. If no architecture manager or bus exists, nothing is subscribed and the count stays
    // at 0.
    sleeps = std::make_shared<SleepRecord>();
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance())
        if (auto* bus = root->EventManager()) bus->SubscribeTo(sleeps, &SleepRecord::OnSleep);
}

// Acts for "IslandNorth" alone and ignores other names. The sign stands halfway along x and 5 in
// from the corner along z: a size of 100 gives the corner plus (50, 0, 5).
void DoorBedSignSceneContent::BuildIslandSigns(const std::string& island, const Engine::Vector3& corner, float size) {
    if (island != "IslandNorth") return;
    PlaceSign(3, corner + Engine::Vector3(size / 2.0f, 0.0f, 5.0f), "The end of the trail.");
}

// Empty without a runtime or a sign system. The home point is left out when there is no death
// manager.
std::string DoorBedSignSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    auto* system = runtime.FindObjectOfType<SignSystem>();
    if (!system) return {};
    std::string text = "  sleep: " + std::to_string(sleeps ? sleeps->count : 0);
    if (sleeps && sleeps->count > 0) text += " (last " + sleeps->last + ")";
    if (auto* deaths = Game::GameOver::PlayerDeathManager::Instance())
        text += ", home at " + Point(deaths->SpawnLocation());
    text += "\n";

    int count = 0;
    std::string line = "no line";
    // Each sign is counted, but one line at most is reported: the renderer is shared, so if
    // several signs hold a path, the last in the list is named.
    for (SignComponent* sign : system->Signs()) {
        ++count;
        auto* renderer = system->_lineRenderer.Get();
        if (sign->NavMeshPath && renderer && renderer->Enabled())
            line = "line of sign " + std::to_string(sign->SignId) + " (" +
                   Engine::Invariant::FormatFixed(sign->Time, 1) + " s left)";
    }
    text += "  signs: " + std::to_string(count) + ", " + line + "\n";

    auto doors = runtime.FindObjectsOfType<DoorInteractable>();
    std::string states;
    // Each state brings its own leading space, so two doors read "  doors: 2 open closed", in the
    // order the search returns them.
    for (auto* door : doors) states += door->IsOpen() ? " open" : " closed";
    text += "  doors: " + std::to_string(doors.size()) + states + "\n";
    return text;
}

}  // namespace Content::Scenes
