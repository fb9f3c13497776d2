/*
 * Fills the game scene with things to gather by hand and reports what came of it. BuildGameScene
 * creates the drop manager, the prefab lists and the sources, but leaves the binding to design
 * records to the load component's start event. AddSource and BindSourceObjects give other scene
 * content the same two steps, to be called in that order. The drop manager's events feed two
 * file-level tallies, which each build resets and Summary reads.
 */
#include "DropSceneContent.h"

#include <map>
#include <span>
#include <string_view>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/GameObjectList.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/WorldCanvases/SimpleWorldCanvas.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::Drop::DropManager;
using Game::Drop::DropModule;

// The name does three jobs: it names the scene object, it is the key BindSources looks up in the
// design data, and Summary searches the scene by it. A spelling that differs from the record's
// SourceName leaves the source without its drop table.
struct Source {
    const char* name;
    Engine::Vector3 position;
    std::int32_t id;  // the editor-set entity id (unique across the game's scenes)
};
// Gathered by hand (no health, a positive interaction time); the first is within reach of the
// interaction point while it stands at the origin.
const Source kSources[] = {
    {"BerryBush", {0.6f, 0.0f, 0.4f}, 7101},   {"FiberPlant", {4.0f, 0.0f, 1.0f}, 7102},
    {"Twigs", {-3.0f, 0.0f, 2.5f}, 7103},      {"LooseStones", {2.0f, 0.0f, -4.0f}, 7104},
    {"Driftwood", {-3.5f, 0.0f, -2.5f}, 7105},
};
// More of the same around the start, so that a session can gather what a few buildings take without
// waiting for the sources to grow back. The summary names only the first of each.
const Source kMoreSources[] = {
    {"Twigs", {-4.0f, 0.0f, 3.5f}, 7111},      {"Twigs", {-5.0f, 0.0f, 2.0f}, 7112},
    {"Twigs", {-4.5f, 0.0f, 0.5f}, 7113},      {"Twigs", {-6.0f, 0.0f, 3.0f}, 7114},
    {"Twigs", {-5.0f, 0.0f, 4.5f}, 7115},      {"Twigs", {-3.0f, 0.0f, 4.5f}, 7116},
    {"Twigs", {-6.5f, 0.0f, 1.0f}, 7117},      {"Twigs", {-2.0f, 0.0f, 3.5f}, 7118},
    {"Twigs", {-7.0f, 0.0f, 2.5f}, 7119},      {"FiberPlant", {5.0f, 0.0f, 0.5f}, 7121},
    {"FiberPlant", {4.5f, 0.0f, -0.5f}, 7122}, {"FiberPlant", {5.5f, 0.0f, -1.5f}, 7123},
    {"FiberPlant", {3.5f, 0.0f, -1.0f}, 7124}, {"FiberPlant", {6.0f, 0.0f, 0.0f}, 7125},
    {"Driftwood", {-4.5f, 0.0f, -3.5f}, 7131}, {"Driftwood", {-2.5f, 0.0f, -3.5f}, 7132},
};

// What the player gathered and the spills, since the game scene was built.
std::map<std::string, long long> gathered;
// Counts spill events that carried something, not the items or records in them.
int spills = 0;

// Adds up by record name, so hand-outs of 3 and then 2 of the same item leave one entry of 5. The
// map keeps its names sorted, which gives Summary a stable order.
void CountGathered(const DropManager::Records& records) {
    for (const auto& record : records) gathered[record->Name()] += record->Count();
}

// Used for the sack template and for the placed sources alike, so a change here reaches both. The
// DropModule added here has no record yet; sources get theirs through BindSources.
void AddOption(Engine::SceneObject& object) {
    object.AddComponent<Game::Environment::Effector::OutlineEffector>();
    object.AddComponent<Patterns::ECS::GameEntity>();
    object.AddComponent<DropModule>();
    object.AddComponent<Game::Drop::DropInteraction>();  // the gather option, bound with the record
}

// Each source's module gets its design record (drop table and gather option).
void BindSources(const std::vector<Engine::Ref<DropModule>>& modules) {
    // Fetched once for the whole pass. Without a service the loop skips each module quietly; the
    // warning below is kept for a record that was looked up and not found.
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    for (const auto& module : modules) {
        if (!module || !service) continue;
        // The lookup goes by the object's current name, so renaming a source between its creation
        // and the binding cuts it off from its record.
        const std::string name = module->Owner()->Name();
        auto record =
            service->GetRecord<Game::DataBase::Classes::SourceBalance, Game::DataBase::Classes::SourceBalance>(
                [&name](const Game::DataBase::Classes::SourceBalance& s) { return s.SourceName() == name; });
        // One missing record doesn't stop the pass: the source stays in the scene unbound and the
        // remaining modules are still handled.
        if (!record) {
            Engine::Debug::LogWarning("[DropSceneContent] No design record of the source " + name, module.Get());
            continue;
        }
        module->Initialize(record);
    }
}

}  // namespace

// Can be called again for the same registry, as each scene build does: a name that is already
// registered keeps its first builder.
void DropSceneContent::RegisterTemplates(Engine::Templates& templates) {
    if (!templates.Has(DropManager::SackName))
        templates.Register(DropManager::SackName, [](Engine::SceneObject& sack) { AddOption(sack); });
    if (!templates.Has(Game::Interaction::GameInteractables::WorldCanvasProgress::CanvasTemplate))
        templates.Register(Game::Interaction::GameInteractables::WorldCanvasProgress::CanvasTemplate,
                           [](Engine::SceneObject& root) {
                               // The component's fields are pointed at the parts made here: the
                               // canvas on the root itself, the image and the text on two
                               // children.
                               auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
                               canvas->_canvas = root.AddComponent<Engine::Canvas>();
                               canvas->_canvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
                               auto* fill = Engine::CreateChild(root, "Fill")->AddComponent<Engine::Image>();
                               // The filled type lets the image be drawn in part, which a progress
                               // display needs.
                               fill->SetType(Engine::ImageType::Filled);
                               canvas->_fillImage = fill;
                               canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
                           });
}

void DropSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Packages::SceneLoader::SceneLoadComponent* load = scene.load;
    // The tallies live outside the scene, so without this reset a second build would go on
    // counting from the first one's totals.
    gathered.clear();
    spills = 0;
    auto* manager = Engine::SceneObject::Create("Drops")->AddComponent<DropManager>();
    DropManager::OnGotDrop().Add(manager, [](const DropManager::Records& records) { CountGathered(records); });
    // The comparison adds 0 or 1: an empty list leaves the tally alone, and a list of five records
    // still counts as one spill.
    DropManager::OnLooseDrop().Add(manager, [](const DropManager::Records& records) { spills += !records.empty(); });

    auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
    // Both lists start empty. The weapon list has to exist before the sack is added to it below.
    prefabs->PrefabsList = std::make_shared<PrefabsManager::GameObjectList>();
    prefabs->WeaponsList = std::make_shared<PrefabsManager::GameObjectList>();
    if (Engine::Templates::HasCurrent()) {
        // Registration comes before the Get, so that the sack template can be found on the first
        // build too. With no current registry the weapon list stays empty and the rest of the
        // scene is still built.
        RegisterTemplates(Engine::Templates::Current());
        if (Engine::SceneObject* sack = Engine::Templates::Current().Get(DropManager::SackName))
            prefabs->WeaponsList->AddModule(Engine::Ref<Engine::SceneObject>(sack));
    }

    // Fishing's drop source: its module takes the "FishingSystem" table on the first frame.
    auto* fishing = Engine::SceneObject::Create("Fishing");
    fishing->AddComponent<Patterns::ECS::GameEntity>();
    fishing->AddComponent<Game::Fishing::FishingManager>();

    // Collects exactly the modules made in this loop, 5 from the first table and 16 from the
    // second, so the start handler binds these 21 and no others.
    std::vector<Engine::Ref<DropModule>> modules;
    // The arrays differ in length and therefore in type; viewing both as spans lets one loop walk
    // them.
    for (std::span<const Source> list : {std::span<const Source>(kSources), std::span<const Source>(kMoreSources)})
        for (const Source& source : list) {
            Engine::SceneObject* object = Engine::SceneObject::Create(source.name);
            object->GetTransform().SetPosition(source.position);
            object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(source.id);
            AddOption(*object);
            // The stones' gather option sits behind a one-member composite: the use menu's one-segment ring.
            if (std::string_view(source.name) == "LooseStones")
                object->AddComponent<Game::Interaction::CompositeInteractionModule>();
            // AddOption has just added the DropModule, so the lookup finds it.
            modules.emplace_back(object->GetComponent<DropModule>());
        }
    // The vector is captured by value because the handler runs after this function has returned
    // and its locals are gone.
    load->OnStart.AddWired([modules] { BindSources(modules); });
}

// Takes the same steps as the loop in BuildGameScene, but the new module isn't in that loop's
// list, so the start handler there won't bind it. The caller keeps the returned pointer and hands
// it to BindSourceObjects.
Engine::SceneObject* DropSceneContent::AddSource(const std::string& name, const Engine::Vector3& position,
                                                 std::int32_t id) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    AddOption(*object);
    return object;
}

// Null entries are dropped here, and an object without a DropModule gives an empty reference that
// BindSources skips, so a partly filled list is accepted.
void DropSceneContent::BindSourceObjects(const std::vector<Engine::SceneObject*>& sources) {
    std::vector<Engine::Ref<DropModule>> modules;
    for (Engine::SceneObject* source : sources)
        if (source) modules.emplace_back(source->GetComponent<DropModule>());
    BindSources(modules);
}

std::string DropSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent() || !DropManager::Instance()) return {};
    std::string sources;
    // Walks the first table only, so a kind that is placed many times, such as "Twigs", is listed
    // once. A source whose module isn't initialized is left out.
    for (const Source& source : kSources)
        if (auto* object = Engine::Runtime::Current().FindObject(source.name))
            if (auto* module = object->GetComponent<DropModule>(); module && module->IsInitialized())
                sources += (sources.empty() ? "" : ", ") + std::string(source.name);
    std::string text = "  gathering: " + (sources.empty() ? std::string("no sources") : "sources " + sources);
    const auto* interaction = Game::Interaction::InteractionController::Instance();
    // With no interaction controller or no current target, this part is dropped from the line.
    if (auto* target = interaction ? interaction->Target() : nullptr)
        text += "; target " + target->Owner()->Name() + " (" + target->MenuName() + ")";
    // A full line reads, for example, "gathering: sources BerryBush, Twigs; target Twigs (Gather
    // Loot); gathered 5 Twig; 2 sacks spilled". The last part appears only once something has
    // spilled.
    std::string items;
    for (const auto& [name, count] : gathered)
        items += (items.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    text += "; gathered " + (items.empty() ? std::string("nothing") : items);
    if (spills > 0) text += "; " + std::to_string(spills) + (spills == 1 ? " sack" : " sacks") + " spilled";
    return text + "\n";
}

}  // namespace Content::Scenes
