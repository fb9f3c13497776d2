/*
 * Sets up farming and fishing in the game scene and reports on both as text. The build step zeroes
 * the file's counters, places the objects and the fishing screen, then hooks the fishing events,
 * whose handlers do nothing but raise those counters. Work that has to wait until the scene starts
 * is hung on the load's start event, so the context's `load` must be set before the build. The
 * summary combines the counters with the live state of the plots it finds in the runtime.
 */
#include "FarmSceneContent.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "DropSceneContent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/Fishing/FishingPullUIController.h"
#include "Game/Fishing/FishingSwipeUIController.h"
#include "Game/Fishing/FishingUIController.h"
#include "Game/Modules/FarmInteraction.h"
#include "Game/Modules/FarmModule.h"
#include "Game/UI/GameUIManager.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Architecture::Core::View::UIController;
using Game::Fishing::FishingManager;

// What the fishing did since the game scene was built.
// Every ending raises one break; a pull or the time-out adds a finish right after it.
int attempts = 0, catches = 0, breaks = 0, finishes = 0;

// Resets the view before handing it back, so callers must set its fields afterwards; a reset that
// came later could undo what they assigned.
template <class T>
T* Screen(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    view->Reset();
    return view;
}

// Does nothing without a GameUIManager, so the game screens have to be built first. The pull and
// swipe panels are nested under the screen's own object, while only the screen itself is listed
// with the manager.
void BuildFishingScreen() {
    auto* root = Game::UI::GameUIManager::Instance();
    if (!root) return;
    auto* screen = Screen<Game::Fishing::FishingUIController>(*root->Owner(), "FishingScreen");
    auto* pull = Screen<Game::Fishing::FishingPullUIController>(*screen->Owner(), "Pull");
    pull->_pullButton = Engine::CreateChild(*pull->Owner(), "PullButton")->AddComponent<Engine::Button>();
    pull->_marker = Engine::CreateChild(*pull->Owner(), "Marker")->AddComponent<Engine::Image>();
    pull->_tip = Engine::CreateChild(*pull->Owner(), "Tip");
    pull->_tip->AddComponent<Engine::Text>()->SetText("Pull!");
    auto* swipe = Screen<Game::Fishing::FishingSwipeUIController>(*screen->Owner(), "Swipe");
    swipe->_fillImage = Engine::CreateChild(*swipe->Owner(), "Fill")->AddComponent<Engine::Image>();
    screen->_skipButton = Engine::CreateChild(*screen->Owner(), "Skip")->AddComponent<Engine::Button>();
    screen->Title = Engine::CreateChild(*screen->Owner(), "Title")->AddComponent<Engine::Text>();
    screen->panels = {Engine::Ref<UIController>(pull), Engine::Ref<UIController>(swipe)};
    screen->CollectChildren();
    root->panels.emplace_back(screen);
    root->CollectChildren();
    // The screen is built even when the scene has no fishing manager; it is then just not linked
    // to one.
    if (auto* fishing = Engine::Runtime::Current().FindObjectOfType<FishingManager>()) fishing->UiController = screen;
}

Engine::SceneObject* BuildFishSpot() {
    Engine::SceneObject* spot = Engine::SceneObject::Create("FishSpot");
    spot->SetLayer(FarmSceneContent::WaterLayer);
    spot->GetTransform().SetPosition({0.0f, -0.6f, -106.0f});
    spot->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 0.2f, 12.0f});
    spot->AddComponent<Patterns::ECS::GameEntity>();
    spot->AddComponent<Game::Drop::DropModule>();
    return spot;
}

}  // namespace

// Shared by the template and the placed plot, which differ only in the id passed in. The balance
// id is the same name for both, so every plot built here refers to one design record.
void FarmSceneContent::BuildPlot(Engine::SceneObject& plot, std::int32_t id) {
    plot.AddComponent<Game::Environment::Effector::OutlineEffector>();
    plot.AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    plot.AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(PlotName);
    plot.AddComponent<Game::Interaction::CompositeInteractionModule>();
    plot.AddComponent<Game::Modules::FarmInteraction>();
    plot.AddComponent<Game::Interaction::GameInteractables::WorldCanvasProgress>();
    plot.AddComponent<Game::Modules::FarmModule>();
    // The entity last: binding its modules, the plot takes the "Plant" option above as its own.
    plot.AddComponent<Patterns::ECS::GameEntity>();
}

void FarmSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // The check lets the scene be built again while the registry still holds the template. Plots
    // from the template carry id 0, unlike the placed one with PlotId.
    if (!templates.Has(PlotName)) templates.Register(PlotName, [](Engine::SceneObject& plot) { BuildPlot(plot, 0); });
}

void FarmSceneContent::BuildGameScene(const GameSceneContext& scene) {
    // The counters are file-level and outlive the scene; without this a second visit would go on
    // from the old totals.
    attempts = catches = breaks = finishes = 0;
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());
    Engine::SceneObject* plot = Engine::SceneObject::Create(PlotName);
    plot->GetTransform().SetPosition({6.0f, 0.0f, -4.0f});
    // The placed plot is built directly rather than taken from the template, so it exists even
    // when there is no template registry.
    BuildPlot(*plot, PlotId);
    Engine::SceneObject* wheat = DropSceneContent::AddSource("WildWheat", {8.0f, 0.0f, -2.0f}, WheatId);
    Engine::Ref<Engine::SceneObject> wheatRef(wheat);
    scene.load->OnStart.AddWired([wheatRef] { DropSceneContent::BindSourceObjects({wheatRef.Get()}); });
    // The drop system takes the drop module off an entity without a design record or a gather option
    // when the entity is created; the cork looks for one, so the spot gets it back once the scene runs.
    Engine::Ref<Engine::SceneObject> spotRef(BuildFishSpot());
    scene.load->OnStart.AddWired([spotRef] {
        // This runs long after the build, so both the spot and its entity are looked up again and
        // may be gone.
        if (auto* spot = spotRef.Get())
            if (auto* entity = spot->GetComponent<Patterns::ECS::GameEntity>())
                entity->GetOrCreate<Game::Drop::DropModule>();
    });
    BuildFishingScreen();

    auto* fishing = Engine::Runtime::Current().FindObjectOfType<FishingManager>();
    // Leaves the function early, so a step that does not depend on fishing belongs above this
    // line.
    if (!fishing) return;
    FishingManager::OnStartEvent().Add(fishing, [] { ++attempts; });
    FishingManager::OnFinishFishing().Add(fishing, [](bool success) {
        ++finishes;
        // A bool adds 1 or 0: a failed finish raises `finishes` but not `catches`.
        catches += success;
    });
    FishingManager::OnFishingBreak().Add(fishing, [] { ++breaks; });
}

std::string FarmSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    std::string text;
    for (auto* plot : runtime.FindObjectsOfType<Game::Modules::FarmModule>()) {
        std::string state = "empty";
        if (plot->IsGrowing()) {
            // The grow time is used as a point on the runtime clock, not as a duration, so the
            // difference is the time left. At exactly zero the plot already counts as ripe.
            const Engine::TimeSpan left = plot->GrowTime() - Systems::TimeManager::TimeManager::RuntimeTime();
            if (left.TotalSeconds() > 0.0) {
                const std::string span = left.ToString();
                // Cuts the fraction of a second: "00:59:58.25" gives "00:59:58". Without a dot,
                // find returns npos and the whole text stays.
                state = "growing (" + span.substr(0, span.find('.')) + " left)";
            } else {
                state = "ripe";
            }
        }
        text += "  farm: " + plot->Owner()->Name() + " " + state + "\n";
    }
    // Skips are derived, not counted: one catch, one time-out and one skip give 3 breaks and 2
    // finishes, so skipped is 1. An attempt still running shows up in the attempts alone.
    if (runtime.FindObjectOfType<FishingManager>())
        text += "  fishing: attempts " + std::to_string(attempts) + ", catches " + std::to_string(catches) +
                ", skipped " + std::to_string(breaks - finishes) + "\n";
    return text;
}

}  // namespace Content::Scenes
