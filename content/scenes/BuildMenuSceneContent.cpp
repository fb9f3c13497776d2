/*
 * Builds the build menu, the build controls, the assembly panel and the assembly site in code and
 * wires their buttons. BuildGameScene starts from the HUD found on the canvas and builds nothing
 * without it or its player controls, so the game screens have to exist first. The assembly
 * controller also needs the build hub. Each group of views is filled first and then collected by
 * its parent with CollectChildren, and click handlers reach their view through a Ref that they
 * check at each click.
 */
#include "BuildMenuSceneContent.h"

#include <algorithm>
#include <vector>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleRecipeUIController.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleUIController.h"
#include "Game/Core/BuildSystem/UI/BuildInputUIController.h"
#include "Game/Core/BuildSystem/UI/BuildMenuTabsUIController.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/Core/BuildSystem/UI/BuildUpgradeUIController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Architecture::Core::View::UIController;
using namespace Scripts::Game::Core::BuildSystem::UI;
using namespace Game::BuildSystem::ConstructionAssemble;
using Patterns::Portable::UI::UISlot::Modules::SlotSpawner;

// Reset runs straight after the component is added and before the caller fills its fields, so it
// cannot wipe what the caller assigns.
template <class T>
T* View(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    view->Reset();
    return view;
}

// The object name is also the caption, so renaming a button changes both the text on screen and
// the path by which it is found, as with "Build" below.
Engine::Button* MakeButton(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(name);
    return object->AddComponent<Engine::Button>();
}

// A spawner under `parent` whose copies come from the given slot template.
SlotSpawner* Spawner(Engine::SceneObject& list, Patterns::Portable::UI::UISlot::UIModulesHandler* slotTemplate) {
    // Copies go under their own child "SlotsRoot", which keeps them apart from the slot template
    // that the callers create directly under the list.
    auto* spawner = list.AddComponent<SlotSpawner>();
    spawner->Initialize(&Engine::CreateChild(list, "SlotsRoot")->GetTransform(), slotTemplate);
    return spawner;
}

// MakeButton returns the button, but the tab component belongs on its object, so that object is
// taken as the parent's last child. Nothing may be added to `parent` between the two statements.
// The tab is reset only once the button is there, since BuildMenu later asks the tab for it.
Patterns::Portable::UI::Buttons::GameButton* Tab(Engine::SceneObject& parent, const char* name) {
    MakeButton(parent, name);
    auto* tab =
        parent.GetTransform().Children().back()->Owner()->AddComponent<Patterns::Portable::UI::Buttons::GameButton>();
    tab->Reset();
    return tab;
}

// Builds the two lists and the tab bar that switches between them, and returns the menu so that
// the HUD can open it. `controls` is only stored in the menu.
BuildMenuUIController* BuildMenu(Engine::SceneObject& hudObject, Game::UI::PlayerControlsUIController* controls) {
    auto* menu = View<BuildMenuUIController>(hudObject, "BuildMenu");
    Engine::SceneObject& menuObject = *menu->Owner();
    auto* recipes = View<BuildRecipesUIController>(menuObject, "Recipes");
    auto* list = Engine::CreateChild(*recipes->Owner(), "List");
    recipes->spawner = Spawner(*list, BuildRecipesUIController::CreateSlotTemplate(*list, "RecipeSlot"));
    auto* tabs = Engine::CreateChild(*recipes->Owner(), "Tabs");
    recipes->constructions = Tab(*tabs, "Constructions");
    recipes->furniture = Tab(*tabs, "Furniture");
    recipes->buttonGroup = tabs->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();
    // The group ties the two tabs together as a radio group, so both have to exist before Init.
    recipes->buttonGroup->Init(std::vector<Patterns::Portable::UI::Buttons::GameButton*>{recipes->constructions.Get(),
                                                                                         recipes->furniture.Get()});

    auto* upgrades = View<BuildUpgradeUIController>(menuObject, "Upgrades");
    auto* upgradeList = Engine::CreateChild(*upgrades->Owner(), "List");
    // The upgrade list uses the same slot maker as the recipes, so a change to that slot's layout
    // shows in both lists.
    upgrades->spawner =
        Spawner(*upgradeList, BuildRecipesUIController::CreateSlotTemplate(*upgradeList, "UpgradeSlot"));

    auto* bar = View<BuildMenuTabsUIController>(menuObject, "TabBar");
    bar->recipesUIController = recipes;
    bar->upgradeUIController = upgrades;
    // The bar gets the very buttons that sit in the radio group, not copies. One click thus
    // reaches both the group and the handlers wired below.
    bar->constructionsButton = recipes->constructions->Button();
    bar->furnitureButton = recipes->furniture->Button();
    bar->upgradeButton = MakeButton(*bar->Owner(), "Upgrade");
    // The screen's wiring: constructions and furniture show the recipe list, upgrade the upgrade list.
    Engine::Ref<BuildMenuUIController> self(menu);
    // Constructions and furniture open the same view; this handler does not decide which of the
    // two kinds is listed.
    bar->constructionsButton->OnClick().AddWired([self] {
        if (auto* m = self.Get()) m->SetActiveController<BuildRecipesUIController>();
    });
    bar->furnitureButton->OnClick().AddWired([self] {
        if (auto* m = self.Get()) m->SetActiveController<BuildRecipesUIController>();
    });
    bar->upgradeButton->OnClick().AddWired([self] {
        if (auto* m = self.Get()) m->SetActiveController<BuildUpgradeUIController>();
    });
    MakeButton(menuObject, "Close")->OnClick().AddWired([self] {
        if (auto* m = self.Get()) m->SetActive(false);
    });

    menu->buildRecipesUIController = recipes;
    menu->playerControlsUIController = controls;
    // The panels are the two views named in the SetActiveController calls above. The tab bar is
    // left out, as it is not one of the views being switched.
    menu->panels = {Engine::Ref<UIController>(recipes), Engine::Ref<UIController>(upgrades)};
    // Collecting comes last, when every child view has been created.
    menu->CollectChildren();
    return menu;
}

void BuildControls(Game::UI::PlayerControlsUIController& controls) {
    // The search includes inactive objects, so the attack controls are found even while they are
    // hidden.
    controls.attackControls = controls.Owner()->GetComponentInChildren<Game::UI::PlayerAttackUIController>(true);
    auto* input = View<BuildInputUIController>(*controls.Owner(), "BuildControls");
    input->acceptButton = MakeButton(*input->Owner(), "Accept");
    input->destroyButton = MakeButton(*input->Owner(), "Destroy");
    input->cancelButton = MakeButton(*input->Owner(), "Cancel");
    input->moveButton = MakeButton(*input->Owner(), "Move");
    input->upgradeButton = MakeButton(*input->Owner(), "Upgrade");
    input->rotateButton = MakeButton(*input->Owner(), "Rotate");
    controls.buildControls = input;
    // The children are collected again because the build controls were added after the game
    // screens made this view.
    controls.CollectChildren();
}

void AssemblyPanel(Engine::SceneObject& canvas) {
    // The inventory menu is found by its path under the canvas. If an object on that path is
    // renamed or not built yet, the assembly panel is left out without a message.
    Engine::Transform* found = canvas.GetTransform().Find("GameScreens/PlayerCanvas/InventoryMenu");
    auto* menu = found ? found->Owner()->GetComponent<Game::UI::InventoryMenuUIController>() : nullptr;
    if (!menu) return;
    auto* panel = View<AssembleUIController>(*menu->Owner(), "Assemble");
    Engine::SceneObject& panelObject = *panel->Owner();
    auto* name = Engine::CreateChild(panelObject, "Name");
    name->AddComponent<Engine::Text>();
    // The text component is added before its module, so the module finds it when Reset runs.
    panel->panelName = name->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>();
    panel->panelName->Reset();
    auto* list = View<AssembleRecipeUIController>(panelObject, "Required");
    list->_spawner =
        Spawner(*list->Owner(), AssembleRecipeUIController::CreateSlotTemplate(*list->Owner(), "RequiredSlot"));
    panel->assembleRecipeUIController = list;
    panel->assembleButton = MakeButton(panelObject, "Assemble");
    panel->moveItemsButton = MakeButton(panelObject, "MoveItems");
    panel->CollectChildren();
    // The panel is appended, because the inventory menu already has panels of its own that must
    // stay.
    menu->panels.push_back(Engine::Ref<UIController>(panel));
    menu->CollectChildren();
    // The panel starts hidden, and is switched off only after it has been filled and collected.
    panelObject.SetActive(false);
}

// The controller goes under the build hub, so without a hub neither it nor the site is made. The
// site itself is a separate object in the world and not a child of the hub.
void AssemblySite() {
    auto* hub = Game::BuildSystem::BuildController::Instance();
    if (!hub) return;
    auto* host = Engine::CreateChild(*hub->Owner(), "Assembly");
    auto* controller = host->AddComponent<AssembleController>();
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};

    Engine::SceneObject* site = Engine::SceneObject::Create(BuildMenuSceneContent::SiteName);
    site->GetTransform().SetPosition({-3.0f, 0.0f, -2.5f});
    site->AddComponent<Engine::BoxCollider>()->SetSize({2.0f, 2.0f, 0.4f});
    // One name serves as object name and balance id: Summary finds the site by the first, the
    // design data by the second.
    site->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(
        BuildMenuSceneContent::SiteName);
    // The handler id is a fixed constant, so the site keeps the same identity in every run.
    site->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(
        BuildMenuSceneContent::SiteId);
    site->AddComponent<AssembleComponent>();
    // The entity is added last, after the components that belong to it; Summary reads the assembly
    // component through it.
    site->AddComponent<Patterns::ECS::GameEntity>();
}

}  // namespace

void BuildMenuSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& canvas = *scene.canvas;
    auto* hud = canvas.GetComponentInChildren<Game::UI::GameCanvasUIController>(true);
    auto* controls = hud ? hud->UserControlls.Get() : nullptr;
    if (!hud || !controls) return;
    BuildControls(*controls);
    auto* menu = BuildMenu(*hud->Owner(), controls);
    // The HUD menu of the game screens, or one of its own.
    auto* hudMenu = hud->hudMenuUIController.Get();
    // The own HUD menu is made only when the game screens brought none, and it is not stored back
    // in the HUD's field here.
    if (!hudMenu) hudMenu = View<Game::UI::HudMenuUIController>(*hud->Owner(), "HudMenu");
    hudMenu->buildMenu = menu;
    Engine::Ref<Game::UI::HudMenuUIController> opener(hudMenu);
    // An existing "Build" button is reused and only gets one more handler, so the HUD does not end
    // up with two.
    Engine::Transform* existing = hudMenu->GetTransform().Find("Build");
    Engine::Button* build = existing ? existing->Owner()->GetComponent<Engine::Button>() : nullptr;
    if (!build) build = MakeButton(*hudMenu->Owner(), "Build");
    build->OnClick().AddWired([opener] {
        if (auto* h = opener.Get()) h->OpenBuildMenu();
    });
    // By now the build menu and a possible new HUD menu are both under the HUD, so one pass
    // collects them.
    hud->CollectChildren();
    AssemblyPanel(canvas);
    AssemblySite();
}

std::string BuildMenuSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    if (!runtime.FindObjectOfType<BuildMenuUIController>(true)) return {};
    // The recipe list may be null, which counts as 0 recipes.
    const auto recipes =
        Game::Craft::CraftController::GetAvailableRecipes(BuildRecipesUIController::ConstructionRecipes);
    std::string line = "  build menu: " + std::to_string(recipes ? recipes->size() : 0) + " recipes built in place";
    auto* site = runtime.FindObject(SiteName);
    auto* entity = site ? site->GetComponent<Patterns::ECS::GameEntity>() : nullptr;
    auto* component = entity ? entity->Get<AssembleComponent>() : nullptr;
    if (component && !component->RequiredItems.empty()) {
        int delivered = 0;
        int required = 0;
        if (const auto storage = AssembleController::SiteStorage(component))
            for (const auto& row : component->RequiredItems) {
                // Each row counts at most what it needs, so a surplus of one item cannot hide a
                // lack of another. With 10 and 4 required and 12 and 1 in storage, the sum is 10 +
                // 1, shown as 11/14.
                delivered +=
                    std::min(row->ResourceCount, AssembleController::GetItemTotalCount(row->ResourceId, *storage));
                required += row->ResourceCount;
            }
        line += std::string("; assembly site ") + SiteName + " " + std::to_string(delivered) + "/" +
                std::to_string(required);
    }
    return line + "\n";
}

}  // namespace Content::Scenes
