#include "QuestSceneContent.h"

#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/GameSceneInstaller.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestInstaller.h"
#include "Systems/QuestSystem/QuestPlayerStatsChecker.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "Systems/QuestSystem/QuestUIReporter.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/inject/InjectionContext.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using namespace Systems::QuestSystem;

void OpenInventory() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    if (canvas) canvas->SetActiveController<Game::UI::InventoryMenuUIController>();
}

void OpenCrafting() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    if (canvas) canvas->SetActiveController<Game::Craft::UI::CraftingMenuUIController>();
}

// The menu's button of that name, made when it is missing.
Engine::Button* MenuButton(Engine::SceneObject& menu, const char* name) {
    if (Engine::Transform* existing = menu.GetTransform().Find(name))
        if (auto* button = existing->Owner()->GetComponent<Engine::Button>()) return button;
    Engine::SceneObject* object = Engine::CreateChild(menu, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(name);
    return object->AddComponent<Engine::Button>();
}

void AddMenuButtons(const GameSceneContext& scene) {
    auto* hud = scene.canvas ? scene.canvas->GetComponentInChildren<Game::UI::GameCanvasUIController>(true) : nullptr;
    auto* menu = hud ? hud->Owner()->GetComponentInChildren<Game::UI::HudMenuUIController>(true) : nullptr;
    if (!menu) return;
    Engine::Ref<QuestUIReporter> reporter(menu->Owner()->AddComponent<QuestUIReporter>());
    struct Entry {
        const char* name;
        void (*open)();
    };
    // "Build" opens its menu through the build menu's own wiring; the others open here.
    for (const Entry& e :
         {Entry{"Inventory", &OpenInventory}, Entry{"Craft", &OpenCrafting}, Entry{"Build", nullptr}}) {
        const std::string name = e.name;
        auto open = e.open;
        MenuButton(*menu->Owner(), e.name)->OnClick().AddWired([reporter, name, open] {
            if (open) open();
            if (auto* r = reporter.Get()) r->ReportUIEvent(name);
        });
    }
}

Engine::Inject::InjectionContext* Context() {
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    auto* object = Engine::Runtime::Current().FindObject(QuestSceneContent::ContextName);
    return object ? object->GetComponent<Engine::Inject::InjectionContext>() : nullptr;
}

}  // namespace

void QuestSceneContent::RegisterDocuments(Engine::Resources& resources) {
    const std::pair<const char*, const char*> documents[] = {{"Quests/TempConfig", "Quests/TempConfig.json"},
                                                             {"Quests/QuestGivers", "Quests/QuestGivers.json"}};
    for (const auto& [path, file] : documents) {
        std::string error;
        auto text = Engine::Files::ReadAllText(Engine::Paths::Join(Engine::Paths::AssetsFolder(), file), &error);
        if (!text) {
            Engine::Debug::LogWarning(std::string("[Quests] no packaged ") + file + ": " + error);
            continue;
        }
        resources.Add<Engine::TextAsset>(path, std::make_shared<Engine::TextAsset>(path, *text));
    }
}

void QuestSceneContent::BuildGameScene(const GameSceneContext& scene) {
    auto* root = Engine::SceneObject::Create(ContextName);
    auto* events = root->AddComponent<GameSceneInstaller>();
    events->_installSave = true;
    auto* quests = root->AddComponent<QuestInstaller>();
    quests->_loadUIScene = false;  // no journal scene yet
    auto* context = root->AddComponent<Engine::Inject::InjectionContext>();
    context->AddInstaller(events);
    context->AddInstaller(quests);
    // injected with the scene; nothing calls its checks yet
    Engine::CreateChild(*root, "QuestPlayerStatsChecker")->AddComponent<QuestPlayerStatsChecker>();
    AddMenuButtons(scene);
}

std::string QuestSceneContent::Summary() {
    auto* context = Context();
    if (!context || !context->Built()) return {};
    auto& runtime = Engine::Runtime::Current();
    auto* tracker = runtime.FindObjectOfType<QuestTracker>(true);
    auto* manager = runtime.FindObjectOfType<QuestGameManager>(true);
    const auto& container = context->GetContainer();
    auto recorder =
        container->HasBinding<Events::EventAggregator>() ? container->Resolve<Events::EventAggregator>() : nullptr;
    return "  quests: " + std::to_string(tracker ? tracker->Quests().size() : 0) + " built, " +
           std::to_string(tracker ? tracker->Givers().size() : 0) + " givers, " +
           std::to_string(manager ? manager->ActiveQuests().size() : 0) + " active, " +
           std::to_string(tracker ? tracker->CompletedQuests().size() : 0) + " completed; recorder " +
           std::to_string(recorder ? recorder->GetRecievedEvents().size() : 0) + " events\n";
}

}  // namespace Content::Scenes
