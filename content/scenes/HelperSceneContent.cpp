/*
 * Sets up the hint system: Register loads its configuration text and adds the scene whose builder
 * is BuildWindow, and BuildGameScene creates the controller that drives the hints. BuildWindow
 * makes the canvas, the dimmer and highlight, three message views and the hand for gestures, and
 * hands their pointers to the window controller. The remaining functions read state back from the
 * running controller, or return an empty result when there is none. HintHider stands apart and
 * gives callers a function that hides a message by name.
 */
#include "HelperSceneContent.h"

#include "HintHider.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Systems/HelperSystem/HelperConfig.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Gestures/GestureManager.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIReporter.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIView.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using HelperSystem::HelperController;
using UI::Helper::HelperUIController;
using UI::Helper::HelperUIPositionType;
using UI::Helper::HelperUIView;

namespace {

// Relative to the assets folder; Register joins the two.
constexpr const char* kConfigFile = "Configurations/helperConfig.xml";

// One message position: the anchor is a fraction of the panel and is used as both minimum and
// maximum, so the view is pinned to a point and does not stretch.
struct ViewPlace {
    HelperUIPositionType position;
    const char* name;
    Engine::Vector2 anchor;
};

HelperUIView* BuildView(Engine::SceneObject& panel, const ViewPlace& place) {
    Engine::SceneObject* object = Engine::CreateChild(panel, place.name);
    object->GetTransform().SetAnchorMin(place.anchor);
    object->GetTransform().SetAnchorMax(place.anchor);
    object->AddComponent<Engine::Image>();
    auto* view = object->AddComponent<HelperUIView>();
    // The child names matter where code searches for them: HintCloseButton finds "Close" by that
    // exact name.
    view->_messageLabel = Engine::CreateChild(*object, "Label")->AddComponent<Engine::Text>();
    view->_helperStateBlock = Engine::CreateChild(*object, "Block");
    auto* close = Engine::CreateChild(*object, "Close")->AddComponent<Engine::Button>();
    Engine::Ref<HelperUIView> self(view);
    // The button holds a Ref to the view instead of the raw pointer, so a click after the view is
    // gone does nothing.
    close->OnClick().AddWired([self] {
        if (auto* v = self.Get()) v->Btn_close();
    });
    // Views start hidden, and BuildWindow keeps them that way, so no empty message box shows
    // before a hint is chosen.
    object->SetActive(false);
    return view;
}

}  // namespace

// A missing or unreadable file leads to a warning with the reason, and the scene is registered all
// the same. The text is stored under the path constant from HelperConfig, so that code asking for
// that constant finds it.
void HelperSceneContent::Register(Engine::SceneManager& scenes, Engine::Resources& resources) {
    std::string error;
    auto text = Engine::Files::ReadAllText(Engine::Paths::Join(Engine::Paths::AssetsFolder(), kConfigFile), &error);
    if (text)
        resources.Add<Engine::TextAsset>(
            HelperSystem::HelperConfig::CONFIG_RESOURCE_PATH,
            std::make_shared<Engine::TextAsset>(HelperSystem::HelperConfig::CONFIG_RESOURCE_PATH, *text));
    else
        Engine::Debug::LogWarning(std::string("[Helper] no packaged ") + kConfigFile + ": " + error);
    // The window is not made here but when the scene's builder runs. The builder ignores its scene
    // argument, as BuildWindow creates its own root object.
    scenes.AddScene(Packages::SceneLoader::Scenes::HELPER_INTERFACE, [](Engine::Scene&) { BuildWindow(); });
}

HelperUIController* HelperSceneContent::BuildWindow() {
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("HelperCanvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    // Canvases with a lower sorting order are drawn beneath the hints.
    canvas->SetSortingOrder(10);
    auto* window = canvasObject->AddComponent<HelperUIController>();
    window->_canvas = canvas;

    Engine::SceneObject* panel = Engine::CreateChild(*canvasObject, "Panel");
    window->Panel = panel;
    Engine::SceneObject* dimmer = Engine::CreateChild(*panel, "Dimmer");
    dimmer->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    dimmer->GetTransform().SetAnchorMin({0.0f, 0.0f});
    dimmer->GetTransform().SetAnchorMax({1.0f, 1.0f});
    // The dimmer and the highlight start inactive, so opening the window does not darken the
    // screen by itself.
    dimmer->SetActive(false);
    window->_solid_bg = dimmer;
    Engine::SceneObject* highlight = Engine::CreateChild(*panel, "Highlight");
    highlight->AddComponent<Engine::Image>();
    highlight->SetActive(false);
    // The window keeps the highlight's transform, while the gesture manager below gets the object
    // itself. Both act on the same highlight, so a change made through one is seen by the other.
    window->_highlight_bg = &highlight->GetTransform();

    const ViewPlace places[] = {
        {HelperUIPositionType::TopCenter, "TopCenter", {0.5f, 0.85f}},
        {HelperUIPositionType::BottomLeft, "BottomLeft", {0.2f, 0.15f}},
        {HelperUIPositionType::TopLeft, "TopLeft", {0.2f, 0.85f}},
    };
    // Each view is stored with its position value, so it can be picked by position and not by its
    // index.
    for (const ViewPlace& place : places) window->_views.push_back({place.position, BuildView(*panel, place)});

    // A sibling of "Panel", not a child, so the hand can be shown or hidden apart from the message
    // views.
    Engine::SceneObject* panelHand = Engine::CreateChild(*canvasObject, "PanelHand");
    window->PanelHand = panelHand;
    Engine::SceneObject* gestureRoot = Engine::CreateChild(*panelHand, "GestureRoot");
    window->_gestureRoot = gestureRoot;
    Engine::SceneObject* gestureObject = Engine::CreateChild(*gestureRoot, "Gesture");
    auto* gestures = gestureObject->AddComponent<UI::Gestures::GestureManager>();
    Engine::SceneObject* hand = Engine::CreateChild(*gestureObject, "Hand");
    hand->AddComponent<Engine::Image>();
    auto* animator = hand->AddComponent<Engine::Animator>();
    // The parameters are declared under the gesture manager's own constants, so the names it sets
    // and the names the animator knows cannot drift apart.
    animator->AddBool(UI::Gestures::GestureManager::BOOL_ACTION);
    animator->AddInt(UI::Gestures::GestureManager::ACTION_ID);
    gestures->_hand = hand;
    gestures->_handAnimator = animator;
    gestures->_highLight = highlight;
    window->_gestureManager = gestures;
    // Deactivating the root hides the gesture object and the hand below it in one step.
    gestureRoot->SetActive(false);

    window->_parentForExternalUI = &Engine::CreateChild(*canvasObject, "External")->GetTransform();
    return window;
}

void HelperSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Engine::SceneObject* object = Engine::SceneObject::Create("HelperController");
    object->AddComponent<HelperSystem::HelperEventListener>();
    auto* controller = object->AddComponent<HelperController>();
    Engine::Ref<HelperController> self(controller);
    // The look action is fetched on each spawn, so after a respawn the controller holds the one
    // current at that moment. The Ref covers a spawn announced after the controller is gone.
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add(controller, [self](Patterns::ECS::GameEntity*) {
        if (auto* c = self.Get()) c->lookInputAction = HelperController::PlayerLookAction();
    });
}

std::string HelperSceneContent::Summary() {
    // The runtime is tested first, and the instance is asked for only when there is one.
    // ShowingHint and HintCloseButton start with the same test.
    if (!Engine::Runtime::HasCurrent() || !HelperController::HasInstance()) return {};
    auto* controller = HelperController::Instance();
    std::string shown;
    for (auto message : controller->ShowedMessages())
        shown += (shown.empty() ? "" : " ") + Engine::TypeRegistry::EnumName(message);
    std::string showing = "none";
    if (auto* window = controller->UIController())
        if (auto row = window->ShownMessage()) showing = Engine::TypeRegistry::EnumName(row->MessageID);
    const auto* listener = controller->EventListener();
    const std::size_t events = listener ? listener->RecievedEvents().size() : 0;
    // The opening bracket comes with the first name and the closing one only if there was a name:
    // two events A and B end in "2 events received (A B)", none in "0 events received".
    std::string received;
    if (listener)
        for (auto event : listener->RecievedEvents())
            received += (received.empty() ? " (" : " ") + Engine::TypeRegistry::EnumName(event);
    if (!received.empty()) received += ")";
    return std::string("  hints: ") + (controller->IsHelperEnabled() ? "on" : "off") + ", tutorial " +
           (controller->IsTutorialComplete() ? "complete" : "incomplete") + ", " +
           std::to_string(controller->ShowedMessages().size()) + " shown (" + shown + "), showing " + showing + "; " +
           std::to_string(events) + " events received" + received + "\n";
}

// True for names that parse as a message type, whether or not that hint has been shown.
bool HelperSceneContent::IsHintName(const std::string& name) {
    return Engine::TypeRegistry::EnumParse<HelperSystem::Data::MessageType>(name).has_value();
}

// Empty in three cases: no running controller, no window yet, or a window that shows no message.
std::string HelperSceneContent::ShowingHint() {
    if (!Engine::Runtime::HasCurrent() || !HelperController::HasInstance()) return {};
    auto* window = HelperController::Instance()->UIController();
    auto row = window ? window->ShownMessage() : nullptr;
    return row ? Engine::TypeRegistry::EnumName(row->MessageID) : std::string();
}

// Compares the parsed values, and both must parse. An unknown name therefore gives false, even
// while no hint is showing.
bool HelperSceneContent::IsHintShowing(const std::string& name) {
    const auto wanted = Engine::TypeRegistry::EnumParse<HelperSystem::Data::MessageType>(name);
    const auto shown = Engine::TypeRegistry::EnumParse<HelperSystem::Data::MessageType>(ShowingHint());
    return wanted && shown && *wanted == *shown;
}

// Returns the button only while it can be used: the window must be showing, have a current view
// with a "Close" child, and that child must be active along with its parents. Otherwise the result
// is null.
Engine::SceneObject* HelperSceneContent::HintCloseButton() {
    if (!Engine::Runtime::HasCurrent() || !HelperController::HasInstance()) return nullptr;
    auto* window = HelperController::Instance()->UIController();
    auto* view = window && window->IsShowing() ? window->CurrentView() : nullptr;
    Engine::Transform* close = view ? view->GetTransform().Find("Close") : nullptr;
    return close && close->Owner()->ActiveInHierarchy() ? close->Owner() : nullptr;
}

// Each call adds another reporter component to the host, so call it once and keep the function.
// The function may outlive the host; it then does nothing.
std::function<void(const std::string&)> HintHider(Engine::SceneObject& host) {
    Engine::Ref<::UI::Helper::HelperUIReporter> reporter(host.AddComponent<::UI::Helper::HelperUIReporter>());
    return [reporter](const std::string& name) {
        if (auto* r = reporter.Get()) r->HideMessage(name);
    };
}

}  // namespace Content::Scenes
