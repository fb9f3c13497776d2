/*
 * Builds the object trees of the quest system and its journal window, and reads their live state
 * back as text. Registration comes first: the JSON documents go into the resources and the panel's
 * builder is stored under its scene name, so both must be in place before the game scene's
 * installers need them. BuildGameScene then creates the context object with its two installers and
 * wires the HUD menu. Click handlers reach components through Ref handles and test them on every
 * click, so a missing target is skipped. The readers look their objects up afresh on each call and
 * give empty results or null when the quest objects are not there.
 */
#include "QuestSceneContent.h"

#include "HintHider.h"

#include <map>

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
#include "Systems/QuestSystem/QuestUIInstaller.h"
#include "Systems/QuestSystem/QuestUINotification.h"
#include "Systems/QuestSystem/QuestUIReporter.h"
#include "Systems/QuestSystem/UI/QuestButton.h"
#include "Systems/QuestSystem/UI/QuestUIController.h"
#include "Systems/QuestSystem/UI/QuestUIInfo.h"
#include "Systems/QuestSystem/UI/QuestUIProxy.h"
#include "Systems/QuestSystem/UI/QuestUIView.h"
#include "Systems/Wallet/WalletsManager.h"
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
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using namespace Systems::QuestSystem;

// Works in two steps: the screen manager switches to the player canvas, and the canvas it returns
// then switches to the inventory menu. Without a screen manager or a player canvas nothing
// happens.
void OpenInventory() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    if (canvas) canvas->SetActiveController<Game::UI::InventoryMenuUIController>();
}

// Takes the same two steps as OpenInventory. Both must stay plain functions without parameters,
// because AddMenuButtons keeps them in a table of function pointers.
void OpenCrafting() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    if (canvas) canvas->SetActiveController<Game::Craft::UI::CraftingMenuUIController>();
}

// The menu's button of that name, made when it is missing (`made` tells which).
Engine::Button* MenuButton(Engine::SceneObject& menu, const char* name, bool* made = nullptr) {
    // Cleared before the search, so the early return for a found button reports false.
    if (made) *made = false;
    if (Engine::Transform* existing = menu.GetTransform().Find(name))
        if (auto* button = existing->Owner()->GetComponent<Engine::Button>()) return button;
    // Reached when there is no child of that name, and also when the child has no Button
    // component.
    if (made) *made = true;
    Engine::SceneObject* object = Engine::CreateChild(menu, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(name);
    return object->AddComponent<Engine::Button>();
}

// Walks from the scene's canvas to the HUD controller and on to its menu. If any link is missing
// it returns without adding anything, so the HUD menu must exist before this runs.
void AddMenuButtons(const GameSceneContext& scene) {
    auto* hud = scene.canvas ? scene.canvas->GetComponentInChildren<Game::UI::GameCanvasUIController>(true) : nullptr;
    auto* menu = hud ? hud->Owner()->GetComponentInChildren<Game::UI::HudMenuUIController>(true) : nullptr;
    if (!menu) return;
    // One reporter on the menu object serves all three buttons; each handler holds its own copy of
    // the handle.
    Engine::Ref<QuestUIReporter> reporter(menu->Owner()->AddComponent<QuestUIReporter>());
    // A tap on a menu button closes the hint that points at it.
    const auto hideHint = HintHider(*menu->Owner());
    struct Entry {
        const char* name;
        void (*open)();
    };
    // "Build" opens its menu through the build menu's own wiring; the others open here.
    for (const Entry& e :
         {Entry{"Inventory", &OpenInventory}, Entry{"Craft", &OpenCrafting}, Entry{"Build", nullptr}}) {
        // The handler outlives this loop, so it captures its own string.
        const std::string name = e.name;
        // A button of the game screens opens its menu already; this one only reports.
        bool made = false;
        Engine::Button* button = MenuButton(*menu->Owner(), e.name, &made);
        // If "Craft" was already on the menu, made is false and open is null, so a click only
        // reports and hides the hint. If it was made here, open is OpenCrafting. For "Build" it is
        // null either way.
        auto open = made ? e.open : nullptr;
        // The order matters: the screen is switched first, so the event goes out after the
        // opening, and the hint is hidden last.
        button->OnClick().AddWired([reporter, hideHint, name, open] {
            if (open) open();
            if (auto* r = reporter.Get()) r->ReportUIEvent(name);
            hideHint(name);
        });
    }
    // The journal's button: shows the window and puts the marker out; it reports no menu opening.
    Engine::Button* quests = MenuButton(*menu->Owner(), QuestSceneContent::QuestsButtonName);
    Engine::SceneObject* questsObject = quests->Owner();
    Engine::Ref<UI::QuestButton> show(questsObject->AddComponent<UI::QuestButton>());
    auto* marker = Engine::CreateChild(*questsObject, "Badge")->AddComponent<Engine::Image>();
    // The marker starts disabled, so a fresh menu shows no news. The notification gets this same
    // image below, and the click handler calls its HideBtn.
    marker->SetEnabled(false);
    auto* notification = questsObject->AddComponent<QuestUINotification>();
    notification->_newInfoImage = Engine::Ref<Engine::Image>(marker);
    Engine::Ref<QuestUINotification> note(notification);
    // The two handles are tested separately, so a missing window opener does not keep the marker
    // from being put out, and the other way round.
    quests->OnClick().AddWired([show, note] {
        if (auto* s = show.Get()) s->BtnShowUI();
        if (auto* n = note.Get()) n->HideBtn();
    });
}

// Unlike MenuButton, this never looks for an existing child: each call creates a new one. It
// therefore suits trees built from scratch, where the caller picks names that do not clash. The
// name doubles as the label, and the caller wires the click.
Engine::Button* AddButton(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(name);
    return object->AddComponent<Engine::Button>();
}

// The journal's view template: the header, one progress bar, a marker per state and the info button.
Engine::SceneObject* BuildViewTemplate(Engine::SceneObject& parent) {
    using Configurations::QuestState;
    Engine::SceneObject* proto = Engine::CreateChild(parent, "QuestView");
    proto->AddComponent<Engine::Image>();
    auto* view = proto->AddComponent<UI::QuestUIView>();
    view->_headerLabel = Engine::Ref<Engine::Text>(Engine::CreateChild(*proto, "Header")->AddComponent<Engine::Text>());
    view->_progressBars = {
        Engine::Ref<Engine::Slider>(Engine::CreateChild(*proto, "Progress")->AddComponent<Engine::Slider>())};
    // Only four of the states in kStates get a marker. Unknown and Failed have none, so a view has
    // no marker object to show for them.
    const std::pair<QuestState, const char*> states[] = {{QuestState::New, "New"},
                                                         {QuestState::InProgress, "InProgress"},
                                                         {QuestState::Complete, "Complete"},
                                                         {QuestState::RewardApplied, "RewardApplied"}};
    for (const auto& [state, name] : states) {
        UI::QuestUIView::StateContainer container;
        container.CurrentState = state;
        Engine::SceneObject* marker = Engine::CreateChild(*proto, name);
        marker->AddComponent<Engine::Image>();
        // Markers start inactive, so none shows until the view is given a state. Each container
        // pairs one state with the objects that belong to it.
        marker->SetActive(false);
        container._activeObjects.emplace_back(marker);
        view->_states.push_back(container);
    }
    // a copy's call reaches the copy's view (references into the template are remapped on copy)
    Engine::Ref<UI::QuestUIView> self(view);
    AddButton(*proto, QuestSceneContent::ViewInfoButtonName)->OnClick().AddWired([self] {
        if (auto* v = self.Get()) v->BtnShowInfo();
    });
    // The template hangs under the visible canvas, so it is switched off to keep it from appearing
    // as a quest of its own. A copy may start inactive too, so whoever copies it must see to its
    // activation.
    proto->SetActive(false);
    return proto;
}

// Builds two roots: the context with its installer, and the canvas with the view template and the
// window. The installer joins the context before its prototype field is set, which relies on the
// context running its installers only after this build has finished.
void BuildPanelScene() {
    Engine::SceneObject* root = Engine::SceneObject::Create("QuestPanelContext");
    auto* installer = root->AddComponent<QuestUIInstaller>();
    auto* context = root->AddComponent<Engine::Inject::InjectionContext>();
    context->AddInstaller(installer);

    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("QuestCanvas");
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(5);
    installer->_questViewPrototype = Engine::Ref<Engine::SceneObject>(BuildViewTemplate(*canvasObject));

    Engine::SceneObject* window = Engine::CreateChild(*canvasObject, QuestSceneContent::WindowName);
    window->AddComponent<Engine::Image>();
    auto* proxy = window->AddComponent<UI::QuestUIProxy>();
    // The proxy sits on the very object it gets as its root. Once the window is hidden the proxy
    // is on an inactive object too, so a lookup for it has to include inactive ones.
    proxy->_questRoot = Engine::Ref<Engine::SceneObject>(window);
    auto* controller = window->AddComponent<UI::QuestUIController>();
    controller->_questViewsContent = Engine::Ref<Engine::SceneObject>(Engine::CreateChild(*window, "Content"));

    Engine::SceneObject* infoObject = Engine::CreateChild(*window, "Info");
    auto* info = infoObject->AddComponent<UI::QuestUIInfo>();
    // "Shown" and "Empty" are alternatives. The name, description, slots and reward button all
    // hang under "Shown", so switching that one object hides every detail at once.
    Engine::SceneObject* shown = Engine::CreateChild(*infoObject, "Shown");
    Engine::SceneObject* empty = Engine::CreateChild(*infoObject, "Empty");
    info->_enabledContent = Engine::Ref<Engine::SceneObject>(shown);
    info->_disabledContent = Engine::Ref<Engine::SceneObject>(empty);
    info->_questName = Engine::Ref<Engine::Text>(Engine::CreateChild(*shown, "Name")->AddComponent<Engine::Text>());
    info->_questInfo =
        Engine::Ref<Engine::Text>(Engine::CreateChild(*shown, "Description")->AddComponent<Engine::Text>());
    Engine::SceneObject* conditions = Engine::CreateChild(*shown, "Conditions");
    Engine::SceneObject* rewards = Engine::CreateChild(*shown, "Rewards");
    info->_conditionRoot = Engine::Ref<Engine::SceneObject>(conditions);
    info->_rewardRoot = Engine::Ref<Engine::SceneObject>(rewards);
    // Makes one slot with its icon and text already wired, and returns a handle that can go
    // straight into the panel's lists.
    auto slot = [](Engine::SceneObject& under, const std::string& name) {
        Engine::SceneObject* object = Engine::CreateChild(under, name);
        auto* s = object->AddComponent<UI::QuestInfoSlot>();
        s->_image = Engine::Ref<Engine::Image>(Engine::CreateChild(*object, "Icon")->AddComponent<Engine::Image>());
        s->_countText = Engine::Ref<Engine::Text>(Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>());
        return Engine::Ref<UI::QuestInfoSlot>(s);
    };
    // Names count from 1 but list positions from 0: k = 1 makes "Condition1" and "Reward1" at
    // index 0, and k = 3 fills index 2.
    for (int k = 1; k <= 3; ++k) {
        info->_conditionSlots.push_back(slot(*conditions, "Condition" + std::to_string(k)));
        info->_rewardSlots.push_back(slot(*rewards, "Reward" + std::to_string(k)));
    }
    Engine::Ref<UI::QuestUIInfo> infoRef(info);
    Engine::Button* take = AddButton(*shown, QuestSceneContent::TakeRewardButtonName);
    info->_rewardButton = Engine::Ref<Engine::Button>(take);
    take->OnClick().AddWired([infoRef] {
        if (auto* i = infoRef.Get()) i->BtnApplyReward();
    });
    controller->_infoView = infoRef;

    Engine::Ref<UI::QuestUIController> controllerRef(controller);
    Engine::SceneObject* tabs = Engine::CreateChild(*window, "Tabs");
    // The number passed to SetContent is the only link between a tab and its list: 0 for "Active",
    // 1 for "Completed". Keep both in step with the controller when tabs change.
    AddButton(*tabs, "Active")->OnClick().AddWired([controllerRef] {
        if (auto* c = controllerRef.Get()) c->SetContent(0);
    });
    AddButton(*tabs, "Completed")->OnClick().AddWired([controllerRef] {
        if (auto* c = controllerRef.Get()) c->SetContent(1);
    });
    Engine::Ref<UI::QuestUIProxy> proxyRef(proxy);
    // Closing goes through the proxy instead of deactivating the window here, so whatever the
    // proxy does on a state change is not bypassed.
    AddButton(*window, "Close")->OnClick().AddWired([proxyRef] {
        if (auto* p = proxyRef.Get()) p->SetWindowState(false);
    });
    // Hidden last, when all children and handlers are in place. Only the window goes inactive; its
    // canvas stays active.
    window->SetActive(false);
}

// Null covers three cases: no current runtime, no object of that name, or an object without an
// injection context. Callers must also check Built() before they use the container.
Engine::Inject::InjectionContext* Context() {
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    auto* object = Engine::Runtime::Current().FindObject(QuestSceneContent::ContextName);
    return object ? object->GetComponent<Engine::Inject::InjectionContext>() : nullptr;
}

}  // namespace

// Each pair holds the resource path, without extension, and the file under the assets folder. The
// files are handled independently: a failed read is logged and the loop goes on to the next one.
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

namespace {
// Read in both directions, so every state and every name may appear only once. A state added to
// the enum needs a row here, or it prints as a number and cannot be found by name.
const std::pair<Configurations::QuestState, const char*> kStates[] = {
    {Configurations::QuestState::Unknown, "Unknown"},
    {Configurations::QuestState::New, "New"},
    {Configurations::QuestState::InProgress, "InProgress"},
    {Configurations::QuestState::Complete, "Complete"},
    {Configurations::QuestState::RewardApplied, "RewardApplied"},
    {Configurations::QuestState::Failed, "Failed"}};
}  // namespace

// A state outside the table gives its numeric value as text: a value of 42 gives "42". StateNamed
// does not turn such a number back into a state.
std::string QuestSceneContent::StateName(Configurations::QuestState state) {
    for (const auto& [s, name] : kStates)
        if (s == state) return name;
    return std::to_string(static_cast<int>(state));
}

// The match is exact and case-sensitive: "Complete" is found, while "complete" or an empty name
// gives nullopt.
std::optional<Configurations::QuestState> QuestSceneContent::StateNamed(const std::string& name) {
    for (const auto& [s, n] : kStates)
        if (name == n) return s;
    return std::nullopt;
}

// Only stores the builder; the panel's objects are created when the scene manager runs it. The
// name must stay the installer's own constant, since that is what ties the two together.
void QuestSceneContent::RegisterScenes(Engine::SceneManager& scenes) {
    scenes.AddScene(QuestInstaller::UI_SCENE_NAME, [](Engine::Scene&) { BuildPanelScene(); });
}

// Both installers are configured before they join the context, and the event installer joins
// first. The menu buttons come last and do not affect the context: without a HUD menu the quest
// system is still set up.
void QuestSceneContent::BuildGameScene(const GameSceneContext& scene) {
    auto* root = Engine::SceneObject::Create(ContextName);
    auto* events = root->AddComponent<GameSceneInstaller>();
    events->_installSave = true;
    auto* quests = root->AddComponent<QuestInstaller>();
    quests->_loadUIScene = true;  // the journal: "QuestPanel", additive
    auto* context = root->AddComponent<Engine::Inject::InjectionContext>();
    context->AddInstaller(events);
    context->AddInstaller(quests);
    // injected with the scene; nothing calls its checks yet
    Engine::CreateChild(*root, "QuestPlayerStatsChecker")->AddComponent<QuestPlayerStatsChecker>();
    AddMenuButtons(scene);
}

// Every source after the context may be missing on its own; its count then reads 0 and the line is
// still written.
std::string QuestSceneContent::Summary() {
    auto* context = Context();
    if (!context || !context->Built()) return {};
    auto& runtime = Engine::Runtime::Current();
    auto* tracker = runtime.FindObjectOfType<QuestTracker>(true);
    auto* manager = runtime.FindObjectOfType<QuestGameManager>(true);
    const auto& container = context->GetContainer();
    auto recorder =
        container->HasBinding<Events::EventAggregator>() ? container->Resolve<Events::EventAggregator>() : nullptr;
    // by id, so that a run that restored the quests reads as the one that saved them
    std::map<int, std::string> byId;
    if (manager)
        for (const auto& quest : manager->ActiveQuests())
            if (quest) byId[quest->ID] = StateName(quest->State());
    // The map sorts by id, so quest 7 in New and quest 3 in InProgress read "3 InProgress, 7 New".
    // It keeps one entry per id, while the active count is the manager's list size, so null or
    // repeated entries count there without being listed.
    std::string active;
    for (const auto& [id, state] : byId) active += (active.empty() ? "" : ", ") + std::to_string(id) + " " + state;
    // Completed ids keep the tracker's own order and are not sorted.
    std::string completed;
    if (tracker)
        for (int id : tracker->CompletedQuests()) completed += (completed.empty() ? "" : " ") + std::to_string(id);
    auto* wallets =
        Systems::Wallet::WalletsManager::HasInstance() ? Systems::Wallet::WalletsManager::Instance() : nullptr;
    auto coins = wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
    // The parentheses around each conditional are needed because + binds tighter than ?:. With
    // nothing active or completed the brackets vanish, leaving "0 active, 0 completed; recorder".
    return "  quests: " + std::to_string(tracker ? tracker->Quests().size() : 0) + " built, " +
           std::to_string(tracker ? tracker->Givers().size() : 0) + " givers, " +
           std::to_string(manager ? manager->ActiveQuests().size() : 0) + " active" +
           (active.empty() ? "" : " (" + active + ")") + ", " +
           std::to_string(tracker ? tracker->CompletedQuests().size() : 0) + " completed" +
           (completed.empty() ? "" : " [" + completed + "]") + "; recorder " +
           std::to_string(recorder ? recorder->GetRecievedEvents().size() : 0) + " events; coins " +
           std::to_string(coins ? coins->Currency() : 0) + "\n";
}

// Unlike Summary, this needs the tracker: without it the result is empty, and even the closing
// line is left out.
std::vector<std::string> QuestSceneContent::DumpLines() {
    std::vector<std::string> lines;
    auto* context = Context();
    if (!context || !context->Built()) return lines;
    auto& runtime = Engine::Runtime::Current();
    auto* tracker = runtime.FindObjectOfType<QuestTracker>(true);
    auto* manager = runtime.FindObjectOfType<QuestGameManager>(true);
    if (!tracker) return lines;
    for (const auto& quest : tracker->Quests()) {
        if (!quest) continue;
        bool active = false;
        // Active quests are matched by id, not by pointer. Without a manager every quest reads as
        // inactive.
        if (manager)
            for (const auto& a : manager->ActiveQuests()) active = active || (a && a->ID == quest->ID);
        std::string line = "quest " + std::to_string(quest->ID) + " " + QuestSceneContent::StateName(quest->State()) +
                           (active ? " active" : " inactive");
        if (quest->Conditions)
            for (std::size_t k = 0; k < quest->Conditions->size(); ++k) {
                const auto& condition = (*quest->Conditions)[k];
                if (!condition) continue;
                // Copied into an ordered map so that equal data gives equal text, whatever order
                // AdditionalData iterates in.
                std::map<std::string, std::string> sorted(condition->AdditionalData.begin(),
                                                          condition->AdditionalData.end());
                // The number is the condition's position in the quest, not a running count: with a
                // null condition at 1, the line shows "0:" and then "2:".
                line += " | " + std::to_string(k) + ":";
                for (const auto& [key, value] : sorted) line += " " + key + "=" + value;
            }
        lines.push_back(line);
    }
    // Added even when nothing is completed; the line is then just "quests completed:".
    std::string completed = "quests completed:";
    for (int id : tracker->CompletedQuests()) completed += " " + std::to_string(id);
    lines.push_back(completed);
    return lines;
}

// Does not check visibility, so the button is returned even while the journal is closed.
Engine::SceneObject* QuestSceneContent::TakeRewardButton() {
    auto* info =
        Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<UI::QuestUIInfo>(true) : nullptr;
    return info && info->_rewardButton ? info->_rewardButton->Owner() : nullptr;
}

// Stricter than TakeRewardButton: a view that is inactive, or sits under an inactive parent,
// counts as not listed and gives null.
Engine::SceneObject* QuestSceneContent::ViewInfoButton(int questId) {
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    auto* controller = Engine::Runtime::Current().FindObjectOfType<UI::QuestUIController>(true);
    UI::QuestUIView* view = controller ? controller->ViewOf(questId) : nullptr;
    if (!view || !view->Owner()->ActiveInHierarchy()) return nullptr;
    Engine::Transform* button = view->GetTransform().Find(ViewInfoButtonName);
    return button ? button->Owner() : nullptr;
}

}  // namespace Content::Scenes
